// The shelter's own large amounts: a mantissa and a count of thousands, worth number × 1000^units.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lw::shelter {

// The rules that both number types share. Comparisons work on unfolded copies and leave their operands alone.
struct Thousands {
  double number = 0;
  int units = 0;
  int init_units = 0;  // Read by nothing.

  // Brings the mantissa below 1000.
  void BalanceUnits();
  // Unfolds: takes units into the mantissa while it is below 1000. Answers the mantissa.
  double FixNumber();

  // Equal in units and in the whole part of the mantissa.
  bool Equals(Thousands other) const;
  // Also true for values within 0.01 of each other.
  bool IsBiggerThan(Thousands other) const;

  // From the table of the scene's `GlobalEffectsData`.
  std::string GetUnit() const;
  // At most three digits and the suffix: "1.23K".
  std::string ToString() const;

 protected:
  static Thousands FromWhole(std::int64_t whole);
  void Assign(double mantissa, int unit);
  void Increase(Thousands other);
  // Stops at 0.
  void Decrease(Thousands other);
};

class BigNumber1 : public Thousands {
 public:
  BigNumber1() = default;
  BigNumber1(double num, int unit) { Assign(num, unit); }
  // From a million on, the last three digits are dropped.
  explicit BigNumber1(std::int64_t whole) : Thousands(FromWhole(whole)) {}

  BigNumber1& SetNumber(double num, int unit = 0) { return *this = BigNumber1(num, unit); }
  BigNumber1& SetNumber(const BigNumber1& other) { return SetNumber(other.number, other.units); }
  BigNumber1& SetIntegerNumber(const BigNumber1& other);
  // Balances, but leaves a mantissa of exactly 1000.
  double FixNumberLowerThan1000();

  bool IsBiggerAndNotEquals(BigNumber1 other) const;
  bool operator>(const BigNumber1& other) const { return IsBiggerThan(other); }
  bool operator<(const BigNumber1& other) const { return other > *this; }
  bool operator>=(const BigNumber1& other) const { return IsBiggerThan(other) || Equals(other); }
  bool operator<=(const BigNumber1& other) const { return other >= *this; }

  BigNumber1& Add(const BigNumber1& other);
  BigNumber1& Add(double amount);
  BigNumber1& Minus(const BigNumber1& other);
  double Division(const BigNumber1& other) const;

  // Cuts the text of a mantissa down to three digits.
  static std::string GetSpecialString(std::string_view text);
  std::string GetInternationalizationNum() const;
  std::string ToInternationalizationString() const { return GetInternationalizationNum() + GetUnit(); }
};

// The signed kind, with operators; what rolling counters count in.
class StructBigNumber : public Thousands {
 public:
  static const StructBigNumber One;
  static const StructBigNumber MinusOne;

  constexpr StructBigNumber() = default;
  explicit StructBigNumber(std::int64_t whole) : Thousands(FromWhole(whole)) {}
  StructBigNumber(const BigNumber1& other) { Assign(other.number, other.units); }

  void SetNumber(double num) { Assign(num, 0); }
  void Add(const StructBigNumber& other) { Increase(other); }
  void Minus(const StructBigNumber& other) { Decrease(other); }

  bool operator==(const StructBigNumber& other) const { return Equals(other); }
  // Exact, unlike the comparison with its own kind.
  bool operator==(const BigNumber1& other) const;
  bool operator>(const StructBigNumber& other) const { return IsBiggerThan(other); }
  bool operator<(const StructBigNumber& other) const { return other > *this; }

  StructBigNumber operator-() const { return {-number, units}; }
  StructBigNumber operator+(const StructBigNumber& other) const;
  StructBigNumber operator-(const StructBigNumber& other) const;
  StructBigNumber operator/(int divisor) const;
  StructBigNumber operator*(float factor) const;

 private:
  constexpr StructBigNumber(double num, int unit) : Thousands{num, unit} {}
};

inline constexpr StructBigNumber StructBigNumber::One{1.0, 0};
inline constexpr StructBigNumber StructBigNumber::MinusOne{-1.0, 0};

}  // namespace lw::shelter
