/*
 * Trims, splits, parses and formats text without using the locale for numbers. The parsers share
 * one strict core that accepts a text only if all of it is a number. The fixed and grouped formats
 * round on a string of decimal digits and then insert the point and commas, so that rounding
 * follows the digits a reader sees.
 */
#include "core/text_utils.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

namespace lw {
namespace {

constexpr int kSignificantDigits = 15;
constexpr std::size_t kGroupSize = 3;

template <class T>
std::optional<T> Parse(std::string_view text) {
  text = Trim(text);
  // std::from_chars takes a minus but no plus, so one plus is removed here. "+-5" keeps its plus
  // and therefore fails.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  // Characters left over count as failure, so "12a" gives nothing rather than 12.
  if (error != std::errc{} || end != last) return std::nullopt;
  return value;
}

template <class T>
std::optional<T> ParseDecimal(std::string_view text) {
  text = Trim(text);
  const std::size_t comma = text.rfind(',');
  // Commas may stand only in the whole part: "1,234.5" is read as 1234.5, but ",5" and "1.5,0" are
  // refused. With no point or exponent, find_first_of gives npos, which no comma position exceeds.
  // The size of the groups is not checked, so "1,2" reads as 12.
  const bool misplacedComma =
      text.starts_with(',') || (comma != std::string_view::npos && comma > text.find_first_of(".eE"));
  if (misplacedComma) return std::nullopt;
  std::string plain(text);
  std::erase(plain, ',');
  const std::optional<T> value = Parse<T>(plain);
  // std::from_chars also reads "inf" and "nan", which are turned away here.
  return value && std::isfinite(*value) ? value : std::nullopt;
}

// Adds one in the last place and carries leftwards: "129" becomes "130" and "999" becomes "1000".
// An empty string becomes "1".
void Increment(std::string& digits) {
  for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
    if (++*digit <= '9') return;
    *digit = '0';
  }
  digits.insert(0, 1, '1');
}

// The digits of magnitude * 10^decimals, rounded. Working on 15 significant decimal digits keeps the binary
// error of a value such as 9.995 from deciding which way it goes.
std::string ScaledDigits(double magnitude, int decimals) {
  std::string digits = fmt::format("{:.{}e}", magnitude, kSignificantDigits - 1);
  const std::size_t exponentAt = digits.find('e');
  // The number of digits to keep: those before the point, which is the exponent plus one, and the
  // decimals. For 9.995 with 2 decimals that is 0 + 1 + 2 = 3, so "999" is kept, the next digit 5
  // rounds it up to "1000", and FormatDecimal makes "10.00" of it.
  const int kept = ParseInt(std::string_view(digits).substr(exponentAt + 1)).value() + 1 + decimals;
  // Below zero, even the first digit lies past the place that decides the rounding, as for 0.0004
  // with 2 decimals. At exactly zero the first digit still decides: 0.005 becomes "1", that is
  // 0.01.
  if (kept < 0) return {};
  digits.erase(exponentAt).erase(1, 1);
  const auto length = static_cast<std::size_t>(kept);
  const bool roundUp = length < digits.size() && digits[length] >= '5';
  digits.resize(length, '0');
  if (roundUp) Increment(digits);
  return digits;
}

std::string FormatDecimal(double value, int decimals, bool grouped) {
  if (!std::isfinite(value)) return FormatNumber(value);
  std::string text = ScaledDigits(std::abs(value), decimals);
  // Decided after rounding, so -0.004 with 2 decimals gives "0.00" without a minus.
  const bool negative = value < 0 && text.find_first_not_of('0') != std::string_view::npos;
  const auto fraction = static_cast<std::size_t>(decimals);
  // Pads with zeros until one digit stands before the point: "1" with 2 decimals becomes "001" and
  // then "0.01".
  if (text.size() <= fraction) text.insert(0, fraction + 1 - text.size(), '0');
  // Commas are inserted from the right, so the positions still to come do not shift: "1234.50" has
  // 4 whole digits and gets its comma at 1.
  std::size_t whole = text.size() - fraction;
  if (fraction > 0) text.insert(whole, 1, '.');
  while (grouped && whole > kGroupSize) text.insert(whole -= kGroupSize, 1, ',');
  return negative ? '-' + text : text;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  const std::size_t first = text.find_first_not_of(kSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator) {
  std::vector<std::string_view> parts;
  // An empty separator would match forever without shortening the text, so it skips the loop and
  // the whole text is the only part. "a===b===" cut at "===" gives "a", "b" and an empty part.
  for (std::size_t cut = 0; !separator.empty() && (cut = text.find(separator)) != std::string_view::npos;) {
    parts.push_back(text.substr(0, cut));
    text.remove_prefix(cut + separator.size());
  }
  parts.push_back(text);
  return parts;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }

std::optional<std::int64_t> ParseLong(std::string_view text) { return Parse<std::int64_t>(text); }

std::optional<double> ParseDouble(std::string_view text) { return ParseDecimal<double>(text); }

std::optional<float> ParseFloat(std::string_view text) { return ParseDecimal<float>(text); }

std::optional<bool> ParseBool(std::string_view text) {
  std::string word(Trim(text));
  // std::tolower is defined only for unsigned char values and EOF, hence the inner cast for
  // characters that may be negative.
  for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  if (word != "true" && word != "false") return std::nullopt;
  return word == "true";
}

// The test for zero also catches negative zero, which would otherwise print as "-0".
std::string FormatNumber(double value) { return value == 0 ? "0" : fmt::format("{:.15G}", value); }

std::string FormatNumber(float value) { return value == 0 ? "0" : fmt::format("{:.7G}", value); }

std::string FormatGrouped(double value, int decimals) { return FormatDecimal(value, decimals, true); }

std::string FormatFixed(double value, int decimals) { return FormatDecimal(value, decimals, false); }

}  // namespace lw
