/*
 * Does arithmetic on amounts split into a value and a power of 1000, and formats times. The
 * operations bring both amounts to a common unit through `Shifted`, calculate, and then restore a
 * readable value with `FixUnit` or `FixNumber`. Comparisons look at the unit first, so they rely
 * on amounts that have been brought into that form.
 */
#include "shelter/framework/helper1.h"

#include <fmt/format.h>

#include <cmath>

namespace lw::shelter::Helper1 {
namespace {

template <class Real>
Real Unfold(Real& value, int& unit) {
  // Stops at unit 0, so 0 and negative values end there as well: 0.5 at unit 2 becomes 500 at unit
  // 1, and 0 becomes 0 at unit 0.
  for (; value < kUnitStep && unit > 0; --unit) value *= static_cast<Real>(kUnitStep);
  return value;
}

WallTime NewYear(int year) { return std::chrono::sys_days(std::chrono::year(year) / 1 / 1); }

std::string DateText(const CalendarTime& date) {
  return fmt::format("{:02}/{:02}/{:04}", date.month, date.day, date.year);
}

}  // namespace

double Shifted(double value, int units) {
  return units < 0 ? value / std::pow(kUnitStep, -units) : value * std::pow(kUnitStep, units);
}

float FixNumber(float& value, int& unit) { return Unfold(value, unit); }

double FixNumber(double& value, int& unit) { return Unfold(value, unit); }

int FixUnit(double& value, int& unit) {
  // Exactly 1000 stays as it is. Without the finite check an infinite value would loop forever.
  for (; value > kUnitStep && std::isfinite(value); ++unit) value /= kUnitStep;
  return unit;
}

void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times) {
  // Working in the larger unit keeps the numbers small: 999 at unit 0 plus 2 gives 1001, which
  // `FixUnit` turns into 1.001 at unit 1.
  const int larger = std::max(unit, unitAdd);
  value = Shifted(value, unit - larger) + Shifted(valueAdd * times, unitAdd - larger);
  unit = larger;
  FixUnit(value, unit);
}

void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut, int& unitOut) {
  const int gap = unit - unitMinus;
  if (gap >= 0 && gap <= kLargestUnitGap) value -= Shifted(valueMinus, -gap);
  // A smaller unit counts as a smaller amount without looking at the values.
  const bool nothingLeft = gap < 0 || value < 0;
  valueOut = nothingLeft ? 0 : value;
  unitOut = nothingLeft ? 0 : unit;
  // 1 at unit 1 minus 1 at unit 0 leaves 0.999, which becomes 999 at unit 0.
  FixNumber(valueOut, unitOut);
  FixUnit(valueOut, unitOut);
}

void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange, double rate,
                          int coinExchangeUnit) {
  coins = exchange * rate;
  unit = unitExchange + coinExchangeUnit;
  FixUnit(coins, unit);
}

void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut, int& unitOut) {
  unitOut = std::max(unit - unitIn, 0);
  // A negative difference of units goes into the value, because `unitOut` stops at 0. 5 at unit 1
  // over 2 at unit 0 gives 2.5 at unit 1, unfolded to 2500 before rounding down; rounding first
  // would give 2000.
  valueOut = Shifted(coins / valueIn, unit - unitIn - unitOut);
  valueOut = std::floor(FixNumber(valueOut, unitOut));
}

bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller) {
  return !IsSmaller(valueBigger, unitBigger, valueSmaller, unitSmaller);
}

bool IsSmaller(double value, int unit, double otherValue, int otherUnit) {
  return unit == otherUnit ? value < otherValue : unit < otherUnit;
}

std::string ConvertToTime(int time) { return fmt::format("{:02}:{:02}", time / 60, time % 60); }

std::string UtcNowToString(WallTime date) {
  const CalendarTime utc = UtcCalendar(date);
  return fmt::format("{} {:02}:{:02}:{:02}", DateText(utc), utc.hour, utc.minute, utc.second);
}

std::string GetUtcTimeStringNonHours() { return DateText(UtcCalendar(GetUtcTime())); }

WallTime GetDefaultUTCTime() { return NewYear(2000); }

WallTime GetDummyDate() { return NewYear(1000); }

}  // namespace lw::shelter::Helper1
