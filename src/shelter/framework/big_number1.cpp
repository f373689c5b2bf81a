/*
 * Calculates with amounts split into a mantissa and a count of thousands. Sums and differences of
 * two amounts unfold both sides, work in a common unit and balance the result below 1000 again.
 * Comparisons also unfold first, so that the same amount split differently still matches. Texts
 * are made from a balanced copy, cut to three digits and followed by the suffix.
 */
#include "shelter/framework/big_number1.h"

#include <algorithm>
#include <cmath>

#include "core/text_utils.h"
#include "engine/platform/log.h"
#include "shelter/framework/helper1.h"
#include "shelter/panels/global_effects_data.h"

namespace lw::shelter {
namespace {

using Helper1::kLargestUnitGap;
using Helper1::kUnitStep;
using Helper1::Shifted;

// Applied to mantissas of the same unit, so its worth grows with the unit: with one unit left
// after unfolding it stands for 10.
constexpr double kTolerance = 0.01;
// The largest mantissa that three decimals do not round up to "1,000".
constexpr double kLargestShown = 999.999;

Thousands Unfolded(Thousands amount) {
  amount.FixNumber();
  return amount;
}

std::string WithUpToThreeDecimals(double value) {
  std::string text = FormatGrouped(value, 3);
  // Without a point the zeros count: "100" would be stripped to "1". With one, "1.500" becomes
  // "1.5" and "2.000" becomes "2".
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.ends_with('.')) text.pop_back();
  return text;
}

}  // namespace

void Thousands::BalanceUnits() {
  // Infinity stays infinite when divided, so the loop would never end without the second test.
  // Negative mantissas are left as they are.
  for (; number >= kUnitStep && std::isfinite(number); ++units) number /= kUnitStep;
}

double Thousands::FixNumber() { return Helper1::FixNumber(number, units); }

bool Thousands::Equals(Thousands other) const {
  const Thousands self = Unfolded(*this);
  other.FixNumber();
  // 1200.2 and 1200.9 are equal here, although they differ by more than the tolerance of
  // IsBiggerThan.
  return self.units == other.units && std::trunc(self.number) == std::trunc(other.number);
}

bool Thousands::IsBiggerThan(Thousands other) const {
  const Thousands self = Unfolded(*this);
  other.FixNumber();
  // A balanced positive amount that still has units after unfolding has a mantissa from 1000 to
  // just under 1,000,000, so more units always mean a larger amount.
  if (self.units != other.units) return self.units > other.units;
  return self.number > other.number || std::abs(self.number - other.number) < kTolerance;
}

std::string Thousands::GetUnit() const {
  const Handle<GlobalEffectsData> effects = GlobalEffectsData::Instance();
  // The table starts at the thousands: one unit reads entry 0.
  return units > 0 ? effects->GetUnit(units - 1) : "";
}

std::string Thousands::ToString() const {
  Thousands shown = *this;
  shown.BalanceUnits();
  if (shown.units == 0) return FormatGrouped(shown.number, 0);
  // 1234 is balanced to 1.234 and cut to "1.23". Without the cap, 999.9996 would round to "1,000"
  // and be cut to "1,0".
  return BigNumber1::GetSpecialString(WithUpToThreeDecimals(std::min(shown.number, kLargestShown))) +
         shown.GetUnit();
}

Thousands Thousands::FromWhole(std::int64_t whole) {
  constexpr std::int64_t kMillion = 1'000'000;
  Thousands amount;
  if (whole >= kMillion) {
    // 1,234,567 becomes 1234 thousands, balanced to 1.234 with two units; the 567 is lost. 999,999
    // takes the other branch and keeps its digits.
    const std::int64_t thousands = whole / static_cast<std::int64_t>(kUnitStep);
    amount.Assign(static_cast<double>(thousands), 1);
  } else {
    amount.Assign(static_cast<double>(whole), 0);
  }
  return amount;
}

void Thousands::Assign(double mantissa, int unit) {
  number = mantissa;
  // A negative unit is raised to 0 without scaling the mantissa.
  units = std::max(unit, 0);
  BalanceUnits();
}

void Thousands::Increase(Thousands other) {
  FixNumber();
  other.FixNumber();
  Helper1::AddValue(number, units, other.number, other.units);
  BalanceUnits();
}

void Thousands::Decrease(Thousands other) {
  FixNumber();
  other.FixNumber();
  const int gap = units - other.units;
  if (gap < 0) {
    LogDebug("Minus Error");
  } else if (gap <= kLargestUnitGap) {
    // Brings `other` into this amount's units: 5000 with one unit minus 2000 with none takes off
    // 2. Past the largest gap nothing is taken off.
    number -= Shifted(other.number, -gap);
  }
  if (number < 0) *this = {};
  BalanceUnits();
}

BigNumber1& BigNumber1::SetIntegerNumber(const BigNumber1& other) {
  // Truncates the mantissa, not the amount: 1.9 with one unit becomes 1 with one unit, so 1900
  // turns into 1000.
  return SetNumber(std::trunc(other.number), other.units);
}

double BigNumber1::FixNumberLowerThan1000() {
  Helper1::FixUnit(number, units);
  return number;
}

bool BigNumber1::IsBiggerAndNotEquals(BigNumber1 other) const {
  const Thousands self = Unfolded(*this);
  other.FixNumber();
  return Helper1::IsSmaller(other.number, other.units, self.number, self.units);
}

BigNumber1& BigNumber1::Add(const BigNumber1& other) {
  Increase(other);
  return *this;
}

// Scales `amount` to the present units: 2 with one unit plus 500 gives 2.5. Unlike Minus, a
// negative `amount` can take the result below 0.
BigNumber1& BigNumber1::Add(double amount) { return SetNumber(number + Shifted(amount, -units), units); }

BigNumber1& BigNumber1::Minus(const BigNumber1& other) {
  Decrease(other);
  return *this;
}

double BigNumber1::Division(const BigNumber1& other) const {
  // 6 with two units divided by 2 with one unit is 3 shifted by one unit, 3000.
  return Shifted(number / other.number, units - other.units);
}

std::string BigNumber1::GetSpecialString(std::string_view text) {
  const bool pointAmongDigits =
      text.find('.') != std::string_view::npos && ParseDouble(text).value_or(100) < 100;
  // The point takes up a character, so "12.34" is cut to four, "12.3", and "123.4" to three,
  // "123". Text that does not parse counts as 100 and gets three.
  return std::string(text.substr(0, pointAmongDigits ? 4 : 3));
}

std::string BigNumber1::GetInternationalizationNum() const {
  return FormatGrouped(number, number < 10 ? 2 : number < 100 ? 1 : 0);
}

bool StructBigNumber::operator==(const BigNumber1& other) const {
  const Thousands a = Unfolded(*this);
  const Thousands b = Unfolded(other);
  // Thanks to the unfolding, 1000 with no units matches 1 with one unit.
  return a.units == b.units && a.number == b.number;
}

StructBigNumber StructBigNumber::operator+(const StructBigNumber& other) const {
  StructBigNumber sum = *this;
  sum.Add(other);
  return sum;
}

StructBigNumber StructBigNumber::operator-(const StructBigNumber& other) const {
  // Minus cannot go below 0, so the smaller is taken from the larger and the sign put back: 3 - 5
  // is computed as 5 - 3 and negated.
  const bool positive = *this > other;
  StructBigNumber difference = positive ? *this : other;
  difference.Minus(positive ? other : *this);
  return positive ? difference : -difference;
}

StructBigNumber StructBigNumber::operator/(int divisor) const {
  StructBigNumber quotient(number / divisor, units);
  // 1 with one unit divided by 4 is 0.25, which unfolds to 250 with no units.
  quotient.FixNumber();
  return quotient;
}

StructBigNumber StructBigNumber::operator*(float factor) const {
  StructBigNumber product(number * factor, units);
  // The product stays unfolded: 600 times 2 is kept as 1200 with no units, and ToString balances
  // its own copy.
  product.FixNumber();
  return product;
}

}  // namespace lw::shelter
