#include "data/config/growth.h"

#include <algorithm>
#include <cmath>

namespace lw {
namespace {

constexpr double kTooLargeToRound = 1e16;
// Lets coins that equal a total pay for it, in whatever order that total was summed.
constexpr double kRoundingSlack = 1e-12;

double Power(float base, int exponent) { return std::pow(static_cast<double>(base), exponent); }

}  // namespace

double round2(double value) {
  return std::abs(value) < kTooLargeToRound ? std::nearbyint(value * 100) / 100 : value;
}

double Growth::At(int level) const { return At(level, {}, nullptr); }

double Growth::At(int level, std::span<const Milestone> passed, float Milestone::*factor) const {
  int stepsBefore = std::min(level, split) - 1;
  int stepsAfter = std::max(level, split) - split;
  double leaps = 1;
  for (const Milestone& milestone : passed) {
    leaps *= milestone.*factor;
    --(milestone.level <= split ? stepsBefore : stepsAfter);
  }
  return round2(leaps * Power(before, stepsBefore) * Power(after, stepsAfter));
}

BigNumber PriceCurve::At(int level) const { return base.Multiply(growth.At(level)); }

BigNumber PriceCurve::Total(int from, int to) const {
  BigNumber total;
  for (int level = from + 1; level <= to; ++level) total.Add(At(level));
  return total;
}

// An open upgrade dialog asks this whenever coins arrive, so it counts in plain doubles, in the unit of
// `base`.
int PriceCurve::Affordable(int from, int cap, const BigNumber& coins, double discount) const {
  const double budget =
      coins.number * std::pow(BigNumber::kStep, coins.units - base.units) * (1 + kRoundingSlack);
  const double unitPrice = base.number * discount;
  double spent = 0;
  int level = from;
  for (; level < cap; ++level) {
    spent += unitPrice * growth.At(level + 1);
    if (spent > budget) break;
  }
  return level - from;
}

}  // namespace lw
