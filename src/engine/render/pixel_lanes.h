// A pixel's four channels in 16 bits each, so that one multiplication weighs them all.
#pragma once

#include <bit>
#include <cstdint>

#include "engine/render/bitmap.h"

namespace lw {

using Lanes = std::uint64_t;
inline constexpr Lanes kLowBytes = 0x00FF'00FF'00FF'00FF;
inline constexpr Lanes kHalves = 0x0080'0080'0080'0080;

inline Lanes Spread(Pixel pixel) {
  const Lanes bits = std::bit_cast<std::uint32_t>(pixel);
  return (bits | bits << 24) & kLowBytes;
}

inline Pixel Gather(Lanes lanes) {
  return std::bit_cast<Pixel>(static_cast<std::uint32_t>(lanes | lanes >> 24));
}

}  // namespace lw
