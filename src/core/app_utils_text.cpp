// The utilities for durations, texts and numbers.
#include <cmath>
#include <limits>

#include "core/app_utils.h"
#include "core/errors.h"
#include "core/text_utils.h"
#include "engine/platform/ciphers.h"
#include "engine/platform/random.h"

namespace lw {
namespace {

constexpr float kMinute = 60;
constexpr float kHour = 60 * kMinute;
constexpr float kDay = 24 * kHour;

// How many whole units `seconds` holds.
int Count(float seconds, float unit) {
  constexpr float kLimit = 1e9F;
  // NaN is caught first because clamp would let it through. The clamp keeps the cast within int,
  // even for an infinite time, and the cast drops the fraction.
  return std::isnan(seconds) ? 0 : static_cast<int>(std::clamp(seconds / unit, -kLimit, kLimit));
}

template <class T>
T Required(std::optional<T> value, std::string_view text, std::string_view kind) {
  if (!value) throw FormatError(fmt::format("\"{}\" is not {}", text, kind));
  return *value;
}

template <class T>
T Convert(std::string_view text) {
  if constexpr (std::is_same_v<T, std::string>) {
    return T(text);
  } else if constexpr (std::is_same_v<T, bool>) {
    return AppUtils::Bool(text);
  } else if constexpr (std::is_same_v<T, int>) {
    return AppUtils::Int(text);
  } else if constexpr (std::is_same_v<T, std::int64_t>) {
    return AppUtils::Long(text);
  } else {
    // Serves float and double. Unlike AppUtils::Float, it does not round to two decimals.
    return static_cast<T>(Required(ParseDouble(text), text, "a number"));
  }
}

}  // namespace

std::string AppUtils::SecondToHMS(float time) {
  // Each smaller unit is counted in what the larger one leaves over: 93784 seconds are 1 day, 2
  // hours (7384 left), 3 minutes (184 left) and 4 seconds.
  const int d = Count(time, kDay);
  const int h = Count(std::fmod(time, kDay), kHour);
  const int m = Count(std::fmod(time, kHour), kMinute);
  const int s = Count(std::fmod(time, kMinute), 1);
  if (d >= 1) return Localize(h == 0 && m == 0 && s == 0 ? "TimeD" : "TimeDHMS", d, h, m, s);
  // The short text is used only when all smaller units are zero: 7200 takes "TimeH", while 3605
  // takes "TimeHMS" with 1, 0 and 5.
  if (h >= 1) return Localize(m == 0 && s == 0 ? "TimeH" : "TimeHMS", h, m, s);
  if (m >= 1) return Localize(s == 0 ? "TimeM" : "TimeMS", m, s);
  return Localize("TimeS", s);
}

std::string AppUtils::SecondToHours(float time) {
  // There are no days here, so the hours run past 24, and nothing is padded: 90061 gives "25:1:1".
  return fmt::format("{}:{}:{}", Count(time, kHour), Count(std::fmod(time, kHour), kMinute),
                     Count(std::fmod(time, kMinute), 1));
}

std::int64_t AppUtils::GetCurTimeStamp() { return UnixMilliseconds(Now()); }

std::int64_t AppUtils::GetTimeStamp(WallTime preDateTime) {
  return std::llrint(SecondsBetween(preDateTime, Now()));
}

std::string AppUtils::GetImageStr(std::string_view name, int size) {
  return fmt::format("<quad name={} size={} width=1/>", name, size);
}

int AppUtils::GetIntDataByKey(const TextMap& map, const std::string& key, int value) {
  // Only unreadable text falls back to `value`; for a missing key, at() throws std::out_of_range.
  return ParseInt(map.at(key)).value_or(value);
}

float AppUtils::GetFloatDataByKey(const TextMap& map, const std::string& key, int value) {
  return ParseFloat(map.at(key)).value_or(static_cast<float>(value));
}

double AppUtils::GetDoubleDataByKey(const TextMap& map, const std::string& key, int value) {
  return ParseDouble(map.at(key)).value_or(value);
}

int AppUtils::Int(const TextArg& o) {
  const std::int64_t value = Long(o);
  if (!std::in_range<int>(value)) throw FormatError(fmt::format("{} does not fit 32 bits", o.text));
  return static_cast<int>(value);
}

std::int64_t AppUtils::Long(const TextArg& o) {
  // Tried before the double, which has 53 bits of precision: 9007199254740993 would come out as
  // 9007199254740992.
  if (const std::optional<std::int64_t> whole = ParseLong(o.text)) return *whole;
  const double value = Convert<double>(o.text);
  // As a double the limit becomes 2^63, one more than the type holds, so an equal value must be
  // refused too.
  if (std::abs(value) >= static_cast<double>(std::numeric_limits<std::int64_t>::max())) {
    throw FormatError(fmt::format("{} does not fit 64 bits", o.text));
  }
  return std::llrint(value);
}

float AppUtils::Float(const TextArg& o) {
  // Rounded as a double and narrowed last: 1.239 becomes 123.9, 124 and then 1.24. Halves go to
  // even, so 0.125 gives 0.12.
  return static_cast<float>(std::nearbyint(Convert<double>(o.text) * 100) / 100);
}

bool AppUtils::Bool(const TextArg& o) {
  // Numbers come first: "0" is false, and "2" and "-1" are true. ParseBool sees only what is no
  // number.
  if (const std::optional<double> number = ParseDouble(o.text)) return *number != 0;
  return Required(ParseBool(o.text), o.text, "true or false");
}

template <class T>
std::vector<T> AppUtils::Split(std::string_view str, std::string_view args) {
  std::vector<T> values;
  while (!str.empty()) {
    // `args` is a set of characters, not one separator: with "=;", "a=b;;c" gives a, b and c. An
    // empty set means "=".
    const std::size_t cut = str.find_first_of(args.empty() ? "=" : args);
    if (const std::string_view part = Trim(str.substr(0, cut)); !part.empty())
      values.push_back(Convert<T>(part));
    // Removes the part together with its separator; after the last part everything goes, which
    // ends the loop.
    str.remove_prefix(cut == std::string_view::npos ? str.size() : cut + 1);
  }
  return values;
}

// The body of Split is in this file, so every type that other files use needs its instantiation
// here, or they do not link.
template std::vector<std::string> AppUtils::Split(std::string_view, std::string_view);
template std::vector<int> AppUtils::Split(std::string_view, std::string_view);
template std::vector<std::int64_t> AppUtils::Split(std::string_view, std::string_view);
template std::vector<float> AppUtils::Split(std::string_view, std::string_view);
template std::vector<double> AppUtils::Split(std::string_view, std::string_view);
template std::vector<bool> AppUtils::Split(std::string_view, std::string_view);

std::string AppUtils::NetByteSize(int byteSize) {
  constexpr int kKilobyte = 1024;
  constexpr int kMegabyte = kKilobyte * kKilobyte;
  // The comparisons are strict and the divisions drop the remainder: 1024 gives "1024b", 1536
  // gives "1k" and 1048576 gives "1024k".
  if (byteSize > kMegabyte) return fmt::format("{}m", byteSize / kMegabyte);
  if (byteSize > kKilobyte) return fmt::format("{}k", byteSize / kKilobyte);
  return fmt::format("{}b", byteSize);
}

// Keeps what follows the last underscore: "a_b_7" gives "7". Without one, npos + 1 wraps to 0 and
// the whole text is returned.
std::string AppUtils::Uid(std::string_view uid) { return std::string(uid.substr(uid.rfind('_') + 1)); }

std::string AppUtils::md5(std::string_view source) { return Md5Hex(source); }

int AppUtils::Random(int min, int max) { return RandomInt(min, max); }

float AppUtils::Random(float min, float max) { return RandomFloat(min, max); }

}  // namespace lw
