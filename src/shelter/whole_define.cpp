/*
 * Converts doubles to int within its range, and seconds to a two-part text.
 */
#include "shelter/whole_define.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace lw::shelter {

int TruncateToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // NaN is tested first because clamp would pass it on to a cast with no defined result.
  return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string WholeDefine::sec_to_hms(std::int64_t seconds) {
  seconds = std::max<std::int64_t>(seconds, 0);
  const auto minutes = seconds / 60 % 60;
  const auto hours = seconds / 3600 % 24;
  const auto days = seconds / 86400;
  const auto join = [](std::int64_t major, char majorUnit, std::int64_t minor, char minorUnit) {
    return fmt::format("{:02}{}{}{:02}{}", major, majorUnit, maohao, minor, minorUnit);
  };

  // Zero hours give way to minutes: 86700 seconds read "01d : 05m", while 90000 read "01d : 01h".
  if (days > 0)
    return hours == 0 && minutes > 0 ? join(days, 'd', minutes, 'm') : join(days, 'd', hours, 'h');
  if (hours > 0) return join(hours, 'h', minutes, 'm');
  return join(minutes, 'm', seconds % 60, 's');
}

}  // namespace lw::shelter
