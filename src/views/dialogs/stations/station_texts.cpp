/*
 * Turns stations, skills and lengths of time into localized texts and sprite paths. It keeps no
 * state, and a type or skill without a case gives an empty result.
 */
#include "views/dialogs/stations/station_texts.h"

#include "core/app_utils.h"
#include "core/game_const.h"
#include "core/text_utils.h"
#include "data/station.h"

namespace lw {

// Shaft indices count from `_SHAFT_ID_BEGIN`, so the shaft with that index gets 0 + 1 = 1.
int ShaftNumber(const Station& shaft) { return shaft.index() - GameConst::_SHAFT_ID_BEGIN + 1; }

std::string StationTitle(const Station& station) {
  switch (station.type()) {
    case EManagerType::Shaft: return Localize("ShaftLevel", ShaftNumber(station), station.level());
    case EManagerType::Elevator: return Localize("ElevatorLevel", station.level());
    case EManagerType::Warehouse: return Localize("WarehouseLevel", station.level());
  }
  return {};
}

std::string SkillText(const ManagerItem& manager) {
  const float value = manager._bufValue;
  switch (manager._bufKind) {
    using enum EManagerBufKind;
    case LoadingSpeed: return FormatNumber(value) + Localize("EffectDes1");
    case MiningSpeed: return FormatNumber(value) + Localize("EffectDes2");
    case MovementSpeed: return FormatNumber(value) + Localize("EffectDes3");
    // The value is the part of the price still to be paid, unlike the other skills, which show it
    // as it stands: 0.75 becomes (1 - 0.75) * 100 = 25, with a minus in front.
    case UpgradeCost: return "-" + FormatNumber((1 - value) * 100) + Localize("EffectDes4");
  }
  return {};
}

std::string_view SkillIcon(EManagerBufKind skill) {
  switch (skill) {
    using enum EManagerBufKind;
    case LoadingSpeed: return "Icon/icon_loadingSpeed";
    case UpgradeCost: return "Icon/icon_upgradeCost";
    case MovementSpeed: return "Icon/icon_movementSpeed";
    case MiningSpeed: return "Icon/icon_miningSpeed";
  }
  return {};
}

std::string DurationText(int seconds) {
  return Localize("EffectDuration", AppUtils::SecondToHMS(static_cast<float>(seconds)));
}

}  // namespace lw
