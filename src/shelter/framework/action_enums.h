// The events of the shelter's bus.
#pragma once

#include <array>
#include <string_view>

namespace lw::shelter {

// The position of an enumerator is its index into ActionString, so a new event needs its name at
// the same place there. Inserting it in only one of the two lists would give the events after it
// the wrong names.
enum class ActionID {
  None,
  SpeedUp,
  UpdateEarningCoins,
  RefreshUICoins,
  RefreshUICoca,
  RefreshUIDiamonds,
  RefreshRunLineOffer,
  AdLoadingCompleted,
  UpdateDiscountBuy,
  UpdateIncreaseRewardCoins,
  SetStateInteractUI,
  SetStateInteractGame,
  RefreshUIEquipments,
  RefreshLanguage,
  RefreshLayoutMission,
  RefreshUIFlight,
  data_general_capacity,  // `ObjCate`: this capacity total must be recomputed.
  ui_general_capacity,    // `ObjCate`: this resource's stock or capacity has changed.
  RefreshFloorModelData,  // `int`: the floor of this index must show its record.
  RefreshBuffData,
  ui_refreshBuffTime,
  ui_refreshRoleHPLvExp,  // No payload: a survivor's health has changed.
};

namespace ActionEnums {

// The dispatcher files its subscribers under these texts, so each must be unique: two equal names
// would merge two events into one list. Case counts. The views point to literals, which last as
// long as the program, so a map may keep them as keys without copying the characters.
inline constexpr auto ActionString = std::to_array<std::string_view>({"None",
                                                                      "speed_up",
                                                                      "update_earning_coins",
                                                                      "refresh_ui_coins",
                                                                      "refresh_ui_coca",
                                                                      "refresh_ui_diamonds",
                                                                      "refresh_run_line_offer",
                                                                      "ad_loading_completed",
                                                                      "update_discount_buy",
                                                                      "update_increase_reward_coins",
                                                                      "set_state_interact_ui",
                                                                      "set_state_interact_Game",
                                                                      "refresh_ui_equipments",
                                                                      "refresh_language",
                                                                      "refresh_layout_mission",
                                                                      "refresh_ui_flight",
                                                                      "data_general_capacity",
                                                                      "ui_general_capacity",
                                                                      "RefreshFloorModelData",
                                                                      "RefreshBuffData",
                                                                      "ui_refreshBuffTime",
                                                                      "ui_refreshRoleHPLvExp"});

// SpeedUp has the value 1 and gives "speed_up". For an id beyond the table, `at` throws at run
// time and stops compilation in a constant expression.
constexpr std::string_view GetActionString(ActionID id) {
  return ActionString.at(static_cast<std::size_t>(id));
}

// Compares the ends of the two lists: the last event has index 21 and must meet the last of the 22
// names. That catches a name missing or added in between, but not two names swapped. When an event
// is appended, it must be named here in place of the old last one, or a forgotten name goes
// unnoticed.
static_assert(GetActionString(ActionID::ui_refreshRoleHPLvExp) == ActionString.back());

}  // namespace ActionEnums
}  // namespace lw::shelter
