/*
 * Tells the time and converts it to and from Unix counts, calendar fields and text. `WallClock`
 * adds an offset to a fixed start or to the device's time. Calendar conversions go through the C
 * library's `tm`, with local time and UTC sharing the same helpers. Parsing checks the text's
 * shape first and the fields' ranges afterwards, so an impossible date gives none instead of
 * rolling over into another.
 */
#include "engine/platform/clock.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <ctime>

namespace lw {
namespace {

namespace chrono = std::chrono;

constexpr int kTmBaseYear = 1900;
constexpr int kLastYear = 9999;
// About 30,000 years: beyond any date, and far inside what a `WallTime` holds.
constexpr double kLongestSpan = 1e12;

// `tm` counts years from 1900, and months and days of the year from 0: a `tm_year` of 124 with a
// `tm_mon` of 0 is January 2024.
CalendarTime FromTm(const std::tm& tm) {
  return {
      tm.tm_year + kTmBaseYear, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec, tm.tm_yday + 1};
}

// The C conversions would quietly turn 30 February into a day in March, so such fields must be
// stopped here.
bool IsValid(const CalendarTime& time) {
  const auto within = [](int value, int low, int high) { return low <= value && value <= high; };
  // The plain ranges come first because chrono's month and day hold small numbers, and a large one
  // might wrap into a valid value. `ok()` then checks the month's length, leap years included.
  return within(time.year, 1, kLastYear) && within(time.month, 1, 12) && within(time.day, 1, 31) &&
         (chrono::year(time.year) / time.month / time.day).ok() && within(time.hour, 0, 23) &&
         within(time.minute, 0, 59) && within(time.second, 0, 59);
}

// `convert` decides the zone: `mktime` reads the fields as local time, `timegm` as UTC. The -1
// leaves it to `mktime` to find out whether summer time applies.
std::optional<WallTime> FromCalendar(const CalendarTime& time, std::time_t (*convert)(std::tm*)) {
  if (!IsValid(time)) return std::nullopt;
  std::tm tm{.tm_sec = time.second,
             .tm_min = time.minute,
             .tm_hour = time.hour,
             .tm_mday = time.day,
             .tm_mon = time.month - 1,
             .tm_year = time.year - kTmBaseYear,
             .tm_isdst = -1};
  return WallTime(chrono::seconds(convert(&tm)));
}

std::optional<CalendarTime> ParseFields(std::string_view text) {
  // A '0' in the shape stands for any digit; other characters must match, except that a 'T' may
  // replace the space.
  const auto fits = [](char wanted, char found) {
    if (wanted == '0') return std::isdigit(static_cast<unsigned char>(found)) != 0;
    return found == wanted || (wanted == ' ' && found == 'T');
  };
  constexpr std::string_view kShape = "0000-00-00 00:00:00";
  // This form of `std::equal` also compares the lengths, so text that is too short or too long
  // fails. Past this line the fields hold digits and `stoi` cannot throw.
  if (!std::equal(kShape.begin(), kShape.end(), text.begin(), text.end(), fits)) return std::nullopt;
  const auto number = [&](std::size_t at, std::size_t digits) {
    return std::stoi(std::string(text.substr(at, digits)));
  };
  return CalendarTime{number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2)};
}

WallTime DeviceTime() { return chrono::floor<chrono::microseconds>(chrono::system_clock::now()); }

}  // namespace

WallTime WallClock::Now() const { return AddSeconds(start_ ? *start_ : DeviceTime(), offset_); }

// A virtual clock gets a new start and stands there. The device's clock cannot be changed, so the
// difference becomes the offset and time runs on: setting 13:30 at 12:00 stores 5400 seconds.
void WallClock::Set(WallTime time) {
  if (start_) start_ = time;
  offset_ = start_ ? 0 : SecondsBetween(DeviceTime(), time);
}

WallTime Now() { return Clock().Now(); }

WallTime AddSeconds(WallTime time, double seconds) {
  // The clamp keeps the conversion from overflowing: 1e12 seconds are 1e18 microseconds, and 64
  // bits hold about 9.2e18.
  const chrono::duration<double> span(std::clamp(seconds, -kLongestSpan, kLongestSpan));
  return time + chrono::round<chrono::microseconds>(span);
}

double SecondsBetween(WallTime from, WallTime to) { return chrono::duration<double>(to - from).count(); }

std::int64_t UnixSeconds(WallTime time) {
  // Floor rounds down before 1970 as well: half a second before the epoch gives -1, where a plain
  // cast would give 0.
  return chrono::floor<chrono::seconds>(time).time_since_epoch().count();
}

std::int64_t UnixMilliseconds(WallTime time) {
  return chrono::floor<chrono::milliseconds>(time).time_since_epoch().count();
}

WallTime FromUnixMilliseconds(std::int64_t milliseconds) {
  // The same span in milliseconds, since the conversion to microseconds multiplies by 1000.
  constexpr auto kLimit = static_cast<std::int64_t>(kLongestSpan * 1000);
  return WallTime(chrono::milliseconds(std::clamp(milliseconds, -kLimit, kLimit)));
}

CalendarTime LocalCalendar(WallTime time) {
  const std::time_t seconds = UnixSeconds(time);
  std::tm tm{};
  // The `_r` form fills the caller's `tm` instead of a buffer shared by the whole process.
  localtime_r(&seconds, &tm);
  return FromTm(tm);
}

CalendarTime UtcCalendar(WallTime time) {
  const std::time_t seconds = UnixSeconds(time);
  std::tm tm{};
  gmtime_r(&seconds, &tm);
  return FromTm(tm);
}

std::optional<WallTime> FromLocalCalendar(const CalendarTime& fields) {
  return FromCalendar(fields, std::mktime);
}
std::optional<WallTime> FromUtcCalendar(const CalendarTime& fields) { return FromCalendar(fields, timegm); }

// Compares local dates, not distance: 23:59 and 00:01 are two minutes apart but on different days.
bool SameLocalDay(WallTime a, WallTime b) {
  const CalendarTime first = LocalCalendar(a);
  const CalendarTime second = LocalCalendar(b);
  return first.year == second.year && first.dayOfYear == second.dayOfYear;
}

// The fixed widths match the shape that `ParseFields` wants. Fractions of a second are dropped, so
// parsing the text gives back a whole second.
std::string FormatLocalTime(WallTime time) {
  const CalendarTime t = LocalCalendar(time);
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", t.year, t.month, t.day, t.hour, t.minute,
                     t.second);
}

std::optional<WallTime> ParseLocalTime(std::string_view text) {
  const auto fields = ParseFields(text);
  return fields ? FromLocalCalendar(*fields) : std::nullopt;
}

std::optional<WallTime> ParseUtcTime(std::string_view text) {
  const auto fields = ParseFields(text);
  return fields ? FromUtcCalendar(*fields) : std::nullopt;
}

}  // namespace lw
