// The prizes of the wheel and their odds. Both the draw and the painted wheel come from this table.
#pragma once

#include <array>

namespace lw {

struct WheelSector {
  enum class Prize { Boost, Chest, Coins, Diamonds };

  int lowestDraw;
  Prize prize;
  int value;  // A boost's id, a number of chests or of diamonds, or the seconds of production in coins.

  // Of a boost prize.
  [[nodiscard]] constexpr int multiple() const { return value - 498; }
};

inline constexpr int kHighestWheelDraw = 99;

// Clockwise from the top, so that turning the wheel by `SectorAngle` brings a sector under the pointer.
inline constexpr std::array<WheelSector, 6> kWheelSectors{{
    {86, WheelSector::Prize::Boost, 500},
    {78, WheelSector::Prize::Chest, 1},
    {48, WheelSector::Prize::Coins, 360},
    {43, WheelSector::Prize::Diamonds, 30},
    {13, WheelSector::Prize::Diamonds, 10},
    {1, WheelSector::Prize::Boost, 502},
}};

inline constexpr float kFullTurn = 360;
inline constexpr float kSectorDegrees = kFullTurn / kWheelSectors.size();

[[nodiscard]] constexpr float SectorAngle(int sector) { return kSectorDegrees * static_cast<float>(sector); }

// `draw` runs from 1 to `kHighestWheelDraw`.
[[nodiscard]] constexpr int SectorOfDraw(int draw) {
  int sector = 0;
  while (draw < kWheelSectors.at(sector).lowestDraw) ++sector;
  return sector;
}

}  // namespace lw
