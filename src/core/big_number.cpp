#include "core/big_number.h"

#include <limits>
#include <utility>

#include "engine/platform/log.h"

namespace lw {
namespace {

// An operand further below than this many unit steps is not subtracted.
constexpr int kMaxSubtractedSteps = 5;
// A share further below than this many unit steps is an empty progress bar.
constexpr int kMaxVisibleSteps = 2;

double Finite(double value) {
  if (std::isfinite(value)) return value;
  LogError("An amount became {}", value);
  return std::isnan(value) ? 0 : std::copysign(std::numeric_limits<double>::max(), value);
}

// A factor or summand that is no finite number must not wipe out, or blow up, an amount that is kept.
bool Refused(double operand) {
  if (std::isfinite(operand)) return false;
  LogError("An amount was not changed by {}", operand);
  return true;
}

}  // namespace

BigNumber BigNumber::Normalise(double num, int unit) {
  BigNumber result;
  num = Finite(num);
  if (num == 0) return result;
  for (; unit > 1 && num < 1; --unit) num *= kStep;
  for (; num >= kStep; ++unit) num /= kStep;
  result.number = Finite(num);
  result.units = std::min(unit, kMaxUnits);
  return result;
}

BigNumber& BigNumber::SetNumber(const BigNumber& num) {
  number = Finite(num.number);
  units = std::max(num.units, 1);
  return *this;
}

BigNumber& BigNumber::SetIntegerNumber(const BigNumber& num) {
  using Whole = std::numeric_limits<int>;
  SetNumber(num);
  number = static_cast<int>(std::clamp<double>(number, Whole::min(), Whole::max()));
  return *this;
}

BigNumber& BigNumber::Add(double num) {
  if (Refused(num)) return *this;
  BigNumber plain;
  plain.number = num;
  return Add(plain);
}

void BigNumber::Subtract(BigNumber operand, std::string_view misuse) {
  if (Refused(operand.number)) return;
  // As in the comparisons: an amount read from a save, such as "1500===1", must pay what it can afford.
  FixNumberLowerThan1000();
  operand.FixNumberLowerThan1000();
  const int steps = units - operand.units;
  if (steps < 0) {
    LogDebug("{}", misuse);
  } else if (steps <= kMaxSubtractedSteps) {
    number -= operand.number * StepsDown(steps);
  }
  number = std::max(number, 0.0);
  FixNumberLowerThan1000();
}

BigNumber& BigNumber::Minus(const BigNumber& minusNumber) {
  Subtract(minusNumber, "Minus Error");
  return *this;
}

BigNumber BigNumber::MinusNoChange(const BigNumber& minusNumber) const {
  BigNumber difference = *this;
  difference.Subtract(minusNumber, "MinusNoChange Error");
  return difference;
}

void BigNumber::MultiplyChange(double num) {
  if (Refused(num)) return;
  number *= num;
  FixNumberLowerThan1000();
}

bool BigNumber::Equals(const BigNumber& value) const {
  return units == value.units && std::trunc(number) == std::trunc(value.number);
}

float BigNumber::Percent(const BigNumber& num) const {
  // The highest ratio of each step. They are floats on purpose: exactly 0.35 already shows as half full.
  constexpr std::pair<float, float> kSteps[] = {{0.35F, 0.25F}, {0.6F, 0.5F}, {0.85F, 0.75F}};
  if (num.number == 0) return 0;
  if (num.units != units) return kSteps[0].second;
  for (const auto& [limit, step] : kSteps) {
    if (num.number / number <= static_cast<double>(limit)) return step;
  }
  return 1;
}

float BigNumber::Amount(const BigNumber& num) const {
  const int steps = units - num.units;
  if (steps < 0) return 1;
  if (steps > kMaxVisibleSteps || num.number == 0) return 0;
  if (number == 0) return 1;
  const auto scale = static_cast<float>(std::pow(kStep, steps));
  return static_cast<float>(num.number) / (static_cast<float>(number) * scale);
}

BigNumber BigNumber::Max(std::span<const BigNumber> values) {
  BigNumber largest;
  for (const BigNumber& value : values) {
    if (value.IsBiggerAndNotEquals(largest)) largest.SetNumber(value.Normalised());
  }
  return largest;
}

BigNumber BigNumber::Min(std::span<const BigNumber> values) {
  if (values.empty()) return {};
  BigNumber smallest = values.front().Normalised();
  for (const BigNumber& value : values) {
    if (smallest.IsBiggerAndNotEquals(value)) smallest.SetNumber(value.Normalised());
  }
  return smallest;
}

BigNumber BigNumber::Max(std::initializer_list<BigNumber> values) { return Max(std::span(values)); }

BigNumber BigNumber::Min(std::initializer_list<BigNumber> values) { return Min(std::span(values)); }

double BigNumber::ToDouble() const { return number == 0 ? 0 : number * std::pow(kStep, units - 1); }

}  // namespace lw
