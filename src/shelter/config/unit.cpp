/*
 * Picks a suffix by index, clamped to the table, and puts it behind a formatted number.
 */
#include "shelter/config/unit.h"

#include <fmt/format.h>

#include <algorithm>

namespace lw::shelter {

std::string Unit::GetExtensionWithIndex(int index) const {
  if (_UnitProperties.empty() || index < 0) return "";
  return _UnitProperties[std::min(static_cast<std::size_t>(index), _UnitProperties.size() - 1)].Extension;
}

std::string Unit::AppendFromUnit(int value, int unit) const {
  return fmt::format("{}{}", value, Suffix(unit));
}

std::string Unit::AppendFromUnit(float value, int unit) const {
  return fmt::format("{}{}", value, Suffix(unit));
}

std::string Unit::AppendFromUnit(double value, int unit, bool needFloat) const {
  // With `needFloat`, 1.5 becomes "1.500" for unit 1 but stays "1.5" for unit 0. A negative unit
  // gets the decimals but no suffix.
  return (unit != 0 && needFloat ? fmt::format("{:.3f}", value) : fmt::format("{}", value)) + Suffix(unit);
}

}  // namespace lw::shelter
