// Counts come back from the save at any size, so sums of them stop at the ends of `int` and do not wrap.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace lw {

[[nodiscard]] constexpr int SaturatingAdd(int value, std::int64_t change) {
  return static_cast<int>(std::clamp<std::int64_t>(value + change, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace lw
