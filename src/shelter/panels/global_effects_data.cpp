/*
 * Applies the display settings at start, then runs a routine that clears memory once a minute
 * while _IsUpdate is set. It also caches the two player number texts, each with the value and unit
 * it was built from.
 */
#include "shelter/panels/global_effects_data.h"

#include <cmath>

#include "core/app_utils.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"

namespace lw::shelter {
namespace {

constexpr int kFrameRate = 60;
constexpr float kCleanUpInterval = 60;
constexpr double kSmallestCoinChange = 0.001;

}  // namespace

void GlobalEffectsData::OnCreate() {
  Singleton::OnCreate();
  // InitConfig sets _IsUpdate, which CleanUp tests first; started the other way round, the loop
  // would end at once.
  InitConfig();
  Start(CleanUp());
}

Routine GlobalEffectsData::CleanUp() {
  while (_IsUpdate) {
    co_await Seconds(kCleanUpInterval);
    AppUtils::ClearMemory();
  }
}

void GlobalEffectsData::OnDestroy() {
  _IsUpdate = false;
  Singleton::OnDestroy();
}

void GlobalEffectsData::InitConfig() {
  SetTargetFrameRate(kFrameRate);
  SetMultiTouch(false);
  _IsUpdate = true;
}

const std::string& GlobalEffectsData::GetPlayerCoinsText(double value, int unit) {
  // The comparison is with the value the text was built from, not with the last one asked for, so
  // many tiny steps still add up to a rebuild.
  if (unit == _CoinsUnit && std::abs(value - _CoinsUpdate) < kSmallestCoinChange) return _CoinsText;
  _CoinsUpdate = value;
  _CoinsUnit = unit;
  return _CoinsText = AppendFromUnit(value, unit, true);
}

const std::string& GlobalEffectsData::GetPlayerCocaText(double value, int unit) {
  LogDebug("GetPlayerCocaText=> value:{} unit:{}", value, unit);
  // From 12.2 to 12.9 the text stays; 13.0 or another unit rebuilds it.
  if (unit == _CocaUnit && std::trunc(value) == std::trunc(_CocaUpdate)) return _CocaText;
  _CocaUpdate = value;
  _CocaUnit = unit;
  return _CocaText = AppendFromUnit(value, unit, false);
}

void GlobalEffectsData::DebugToString(double value) const {
  LogDebug("[Debug] Convert to string: {}", AppendFromUnit(value, 0, false));
}

void GlobalEffectsData::ClearPlayerData() { Prefs().DeleteAll(); }

}  // namespace lw::shelter
