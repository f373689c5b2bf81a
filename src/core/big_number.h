// An amount without bound: a mantissa and a unit index, each unit step being a factor of 1000. Coins, ore,
// costs and rewards are all held in it. It is a plain value; the arithmetic that the mine runs every frame
// is inline.
#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace lw {

class BigNumber {
 public:
  static constexpr double kStep = 1000;
  // Far beyond anything a game reaches. Results saturate here, and a larger stored index is damage.
  static constexpr int kMaxUnits = 10000;

  // The value is number * 1000^(units - 1). No operation leaves `number` infinite or not a number: the first
  // becomes the largest double, the second zero, and both are logged.
  double number = 0;
  int units = 1;

  BigNumber() = default;
  BigNumber(double num, int unit) { SetNumber(num, unit); }
  explicit BigNumber(double num) { SetNumber(num); }
  explicit BigNumber(std::integral auto num) { SetNumber(static_cast<double>(num)); }
  // Reads "1.5===2" (kept as read) or a plain number (normalised). Throws FormatError (core/errors.h).
  explicit BigNumber(std::string_view numStr);

  // As the constructor from text, but nothing instead of an error.
  [[nodiscard]] static std::optional<BigNumber> TryParse(std::string_view numStr);
  // The two fields of an amount inside a save string, kept as read.
  [[nodiscard]] static std::optional<BigNumber> TryParse(std::string_view mantissa, std::string_view unit);

  BigNumber& SetNumber(double num, int unit = 1);
  BigNumber& SetNumber(const BigNumber& num);
  BigNumber& SetIntegerNumber(const BigNumber& num);

  BigNumber& Add(const BigNumber& addNumber);
  BigNumber& Add(double num);
  [[nodiscard]] BigNumber AddNoChange(const BigNumber& addNumber) const;
  // Stops at zero. An operand of a higher unit index is a misuse: it is logged and changes nothing.
  BigNumber& Minus(const BigNumber& minusNumber);
  [[nodiscard]] BigNumber MinusNoChange(const BigNumber& minusNumber) const;
  [[nodiscard]] BigNumber Multiply(double num) const;
  void MultiplyChange(double num);
  double FixNumberLowerThan1000();

  // "At least about as big as": mantissas within 0.01 of each other count as equal.
  [[nodiscard]] bool IsBiggerThan(const BigNumber& other) const;
  [[nodiscard]] bool IsBiggerAndNotEquals(const BigNumber& other) const;
  [[nodiscard]] bool IsBiggerThanZero() const { return number > 0; }
  // The same unit index and the same whole part of the mantissa.
  [[nodiscard]] bool Equals(const BigNumber& value) const;
  // Both fields exactly equal.
  bool operator==(const BigNumber&) const = default;

  // The fill step (0, 0.25, 0.5, 0.75 or 1) of a container of this capacity that holds `num`. A content of
  // another unit index, larger or smaller, is always 0.25.
  [[nodiscard]] float Percent(const BigNumber& num) const;
  // The share of this amount that `num` makes up, for a progress bar. It may exceed 1. Of an amount of
  // zero, anything is the whole and nothing is none.
  [[nodiscard]] float Amount(const BigNumber& num) const;

  [[nodiscard]] static BigNumber Max(std::span<const BigNumber> values);
  [[nodiscard]] static BigNumber Min(std::span<const BigNumber> values);
  [[nodiscard]] static BigNumber Max(std::initializer_list<BigNumber> values);
  [[nodiscard]] static BigNumber Min(std::initializer_list<BigNumber> values);

  // The plain value; infinite when a double cannot hold it.
  [[nodiscard]] double ToDouble() const;

  // "1.50K", "12.3M", "123B".
  [[nodiscard]] std::string ToString() const;
  // Whole numbers below 1000, two decimals above.
  [[nodiscard]] std::string ToString2() const;
  [[nodiscard]] std::string GetInternationalizationNum() const;
  [[nodiscard]] std::string GetUnit() const;
  static void LoadUnitXMLFile();

  // "1.5===2".
  [[nodiscard]] std::string ToSaveString() const;
  // Writes the save form under `key` and flushes the store.
  void Save(std::string_view key) const;

 private:
  static constexpr double kTolerance = 0.01;

  // 0.001^steps.
  static double StepsDown(int steps);
  bool IsNormal() const { return number < kStep && number >= (units > 1 ? 1 : 0x1p-1022); }
  BigNumber Normalised() const;
  static BigNumber Normalise(double num, int unit);
  void Subtract(BigNumber operand, std::string_view misuse);
};

inline double BigNumber::StepsDown(int steps) {
  static constexpr double kNear[] = {1, 1e-3, 1e-6, 1e-9, 1e-12, 1e-15, 1e-18, 1e-21};
  return steps < static_cast<int>(std::size(kNear)) ? kNear[steps] : std::pow(1 / kStep, steps);
}

inline BigNumber BigNumber::Normalised() const { return IsNormal() ? *this : Normalise(number, units); }

inline double BigNumber::FixNumberLowerThan1000() {
  *this = Normalised();
  return number;
}

inline BigNumber& BigNumber::SetNumber(double num, int unit) {
  number = num;
  units = std::clamp(unit, 1, kMaxUnits);
  FixNumberLowerThan1000();
  return *this;
}

inline BigNumber BigNumber::AddNoChange(const BigNumber& addNumber) const {
  BigNumber sum;
  sum.units = std::max(units, addNumber.units);
  sum.number =
      number * StepsDown(sum.units - units) + addNumber.number * StepsDown(sum.units - addNumber.units);
  return sum.Normalised();
}

inline BigNumber& BigNumber::Add(const BigNumber& addNumber) { return *this = AddNoChange(addNumber); }

// Whole steps of the factor go into the unit index. They are counted without branching, because a processor
// cannot guess how large the next factor will be.
inline BigNumber BigNumber::Multiply(double num) const {
  static constexpr double kPowers[] = {1, 1e3, 1e6, 1e9, 1e12, 1e15, 1e18};
  BigNumber product = *this;
  for (; num >= kPowers[6] && std::isfinite(num); ++product.units) num /= kStep;
  const int steps = static_cast<int>(num >= kPowers[1]) + static_cast<int>(num >= kPowers[2]) +
                    static_cast<int>(num >= kPowers[3]) + static_cast<int>(num >= kPowers[4]) +
                    static_cast<int>(num >= kPowers[5]);
  product.number *= num / kPowers[steps];
  const int carry = static_cast<int>(product.number >= kStep);
  product.number /= kPowers[carry];
  product.units += steps + carry;
  return product.IsNormal() && product.units <= kMaxUnits ? product
                                                          : Normalise(product.number, product.units);
}

inline bool BigNumber::IsBiggerThan(const BigNumber& other) const {
  const BigNumber a = Normalised(), b = other.Normalised();
  return (a.units > b.units) | ((a.units == b.units) & (a.number - b.number > -kTolerance));
}

inline bool BigNumber::IsBiggerAndNotEquals(const BigNumber& other) const {
  const BigNumber a = Normalised(), b = other.Normalised();
  return (a.units > b.units) | ((a.units == b.units) & (a.number > b.number));
}

}  // namespace lw
