// The one rule by which the figures and prices of all stations grow with their level.
#pragma once

#include <limits>
#include <span>

#include "core/big_number.h"

namespace lw {

// To two decimals, an exact half going to the even neighbour.
[[nodiscard]] double round2(double value);

// A level at which a station leaps ahead. Its factors take the place of that level's ordinary growth.
struct Milestone {
  int level = 0;
  int workers = 0;         // Miners or transporters from here on.
  float walkingSpeed = 0;  // Seconds for a miner's walk from here on.
  float speed = 1;         // Factor on the mining or loading speed.
  float load = 1;          // Factor on what is carried in a trip.
  int reward = 0;          // Diamonds.
};

// Growth per level: `before` up to and including level `split`, `after` beyond it.
struct Growth {
  float before = 1;
  float after = 1;
  int split = std::numeric_limits<int>::max();

  // The rounded factor at `level` over level 1.
  [[nodiscard]] double At(int level) const;
  // The same, with the `factor` of each milestone that was passed.
  [[nodiscard]] double At(int level, std::span<const Milestone> passed, float Milestone::*factor) const;
};

struct PriceCurve {
  BigNumber base;
  Growth growth;

  // The price of the upgrade that reaches `level`.
  [[nodiscard]] BigNumber At(int level) const;
  // The price of going from level `from` to level `to`.
  [[nodiscard]] BigNumber Total(int from, int to) const;
  // How many levels above `from`, up to `cap`, `coins` pay for when prices are multiplied by `discount`.
  [[nodiscard]] int Affordable(int from, int cap, const BigNumber& coins, double discount) const;
};

}  // namespace lw
