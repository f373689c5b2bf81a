// Cutting texts up, and reading and writing numbers in the one form that is the same on every device.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

[[nodiscard]] std::string_view Trim(std::string_view text);
// Keeps empty parts, so there is always at least one. The parts point into `text`.
[[nodiscard]] std::vector<std::string_view> SplitText(std::string_view text, std::string_view separator);

// These accept surrounding white space and a leading sign, and give nothing for anything out of range.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseLong(std::string_view text);
// Also accepts group commas and an exponent. Never infinite or not a number.
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
// "True" or "False", in any case.
[[nodiscard]] std::optional<bool> ParseBool(std::string_view text);

// The shortest text of at most 15 significant digits (7 for a float): "1.5", "1000", "1E-05".
[[nodiscard]] std::string FormatNumber(double value);
[[nodiscard]] std::string FormatNumber(float value);
// "1,234.50". Halves round away from zero as the decimal digits read: 9.995 gives "10.00".
[[nodiscard]] std::string FormatGrouped(double value, int decimals);
// The same without commas: "1234.50".
[[nodiscard]] std::string FormatFixed(double value, int decimals);

}  // namespace lw
