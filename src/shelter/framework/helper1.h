// Small routines of the shelter: arithmetic on amounts kept as value × 1000^unit, and texts of times.
#pragma once

#include <string>

#include "engine/platform/clock.h"

namespace lw::shelter::Helper1 {

inline constexpr double kUnitStep = 1000;
// An amount that is more units below another than this is too small to be taken from it.
inline constexpr int kLargestUnitGap = 5;

inline void LoadScene() {}

// value × 1000^units
double Shifted(double value, int units);
inline double GetRealValue(double value, int unit) { return Shifted(value, unit); }

// Takes units into the value while it is below 1000. Answers the value.
float FixNumber(float& value, int& unit);
double FixNumber(double& value, int& unit);
// Takes thousands out of the value while it is above 1000. Answers the unit.
int FixUnit(double& value, int& unit);

void AddValue(double& value, int& unit, double valueAdd, int unitAdd, double times = 1);
// Stops at 0.
void MinusValue(double value, int unit, double valueMinus, int unitMinus, double& valueOut, int& unitOut);
void GetRealExchangeCoins(double& coins, int& unit, double exchange, int unitExchange, double rate,
                          int coinExchangeUnit);
// How many whole times the second amount goes into the first.
void GetTimesValue(double coins, int unit, double valueIn, int unitIn, double& valueOut, int& unitOut);

// Whether the second amount is at most the first.
bool IsEqualOrSmaller(double valueBigger, int unitBigger, double valueSmaller, int unitSmaller);
// Whether the first amount is below the second.
bool IsSmaller(double value, int unit, double otherValue, int otherUnit);

// "62:05"
std::string ConvertToTime(int time);

inline WallTime GetUtcTime() { return Now(); }
// "01/31/2026 18:05:00"
std::string UtcNowToString(WallTime date);
inline std::string GetUtcTimeString() { return UtcNowToString(GetUtcTime()); }
// "01/31/2026"
std::string GetUtcTimeStringNonHours();
inline std::string GetDefaultUTCTimeString() { return "01/01/2000"; }
WallTime GetDefaultUTCTime();
// 1 January 1000: stands for "no date".
WallTime GetDummyDate();
inline bool JudgeSameDay() { return false; }

// Asks the servers of the setting "shelter_time_servers" ("host" or "host:port") over the daytime protocol.
// Blocks until one answers or every attempt has failed or timed out; then it answers the dummy date.
WallTime GetNISTDate();
std::optional<WallTime> ParseDaytimeReply(std::string_view reply);

}  // namespace lw::shelter::Helper1
