// Lengths of time, in seconds.
#pragma once

namespace lw::test {

inline constexpr int kMinute = 60;
inline constexpr int kHour = 60 * kMinute;
inline constexpr int kDay = 24 * kHour;

}  // namespace lw::test
