/*
 * Describes the mining game to the robustness tests through one Subject: how to fill a rich save,
 * what the player owns, which windows there are and when the game is at home. Enrich brings one
 * mine to a middling state with Develop and another to its limits with Exhaust. CountAmounts
 * flattens the state into named numbers, of which those marked as lasting must not fall over a
 * restart. They all work on the managers behind ZGameDataMgr, which the running game shares.
 */
#include "core/user_default.h"
#include "data/config/l_research_manager.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/research_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/device.h"
#include "play/robustness/subject.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"

namespace lw::test {
namespace {

using Data = ZGameDataMgr;

constexpr std::array kStationTypes{EManagerType::Shaft, EManagerType::Elevator, EManagerType::Warehouse};

// The station's manager, and one more on the bench.
ManagerItem& Staff(MineType mine, EManagerType type, int index) {
  // The manager hired first is the one returned, so Develop sets the state of this one and leaves
  // the second alone.
  ManagerItem& manager = *Data::Managers(type).AddNewHireManager(mine, /*isAd=*/false, index);
  Data::Managers(type).AddNewHireManager(mine, /*isAd=*/true, index);
  return manager;
}

// Four shafts leave the first barrier in sight. The managers are idle, at work and cooling down.
void Develop(MineType mine) {
  constexpr int kFirst = GameConst::_SHAFT_ID_BEGIN;
  Data::_mineDataMgr().UnlockMine(mine);
  // Counted from kFirst, + 3 is the fourth shaft. The mine itself is unlocked before it.
  Data::_mineDataMgr().UnlockShaftByIndex(mine, kFirst + 3);
  Data::_mineDataMgr().Upgrade(mine, kFirst, 30);
  Data::_elevatorDataMgr().Upgrade(mine, 40);
  Data::_warehouseDataMgr().Upgrade(mine, 40);
  Staff(mine, EManagerType::Shaft, kFirst);
  Staff(mine, EManagerType::Elevator, GameConst::_ELEVATOR_ID_BEGIN).Effective();
  ManagerItem& tired = Staff(mine, EManagerType::Warehouse, GameConst::_WAREHOUSE_ID_BEGIN);
  // Puts the manager to work and then lets the seconds run until the work is over. The loop has no
  // other end, so Effective must come first.
  for (tired.Effective(); tired._status != EManagerStatus::Cooling;) tired.UpdateSec();
}

// Every shaft, and every station at its highest level or a step below.
void Exhaust(MineType mine) {
  Develop(mine);
  Data::_mineDataMgr().UnlockShaftByIndex(mine, GameConst::_SHAFT_ID_BEGIN + GameConst::_SHAFT_MAX_COUNT - 1);
  for (const auto& shaft : Data::_mineDataMgr().GetShaftDataList(mine)) {
    // Shafts with an even index get the highest level and those with an odd index one less, so
    // both the finished and the last upgradable state occur.
    shaft->level = GameConst::_MAX_SHAFT_LEVEL - shaft->index % 2;
    Data::Managers(EManagerType::Shaft).AddNewHireManager(mine, /*isAd=*/true, shaft->index);
  }
  Data::_elevatorDataMgr().Upgrade(mine, GameConst::_MAX_ELEVATOR_LEVEL);
  Data::_warehouseDataMgr().Upgrade(mine, GameConst::_MAX_WAREHOUSE_LEVEL);
}

void Enrich(GameDriver& game) {
  UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_GUIDE, true);
  // The coins and diamonds come ahead of the purchases below, which have to be paid for.
  Data::_warehouseDataMgr().PlusGameCoin(BigNumber(1e21));
  Data::_warehouseDataMgr().PlusGameMoney(20'000);
  Data::_mineDataMgr().PrestigeMine(MineType::Diamond);
  Develop(MineType::Gold);
  Exhaust(MineType::Diamond);

  // Boost 500 is bought twice because one is used right below.
  for (const int boost : {500, 500, 506, 509}) std::ignore = Data::_boostMgr().BuyBoostItem(boost);
  Data::_boostMgr().UseBoostItem(500);
  Data::_boostMgr().WatchAdBoost();
  for (const SkillShopItem& pack : LResearchManager::GetSkillpointEnumerator()) {
    // Three of each pack, bought before the skill is upgraded, since the upgrade needs points.
    for (int bought = 0; bought < 3; ++bought) Data::_researchMgr().BuySkillPoint(pack, /*isGold=*/true);
  }
  Data::_researchMgr().UpgradeSkill(11);
  Data::_chestDataMgr().GainChests(ChestType::Epic, 3);
  Data::_chestDataMgr().OpenChest(ChestType::Epic);

  // The task's window opens only for one that is not done yet.
  game.Reopen();
  // Written between Reopen and Start, so that the starting game reads it.
  Prefs().SetString(GameSaveKey::_PLAYER_CURRENT_TASK_INFO, "30===0");
  game.Start();
}

// On a scale that keeps the order and the sign, for a double cannot hold every amount.
double Scaled(const BigNumber& amount) {
  // Each unit stands for a factor of a thousand, which is 3 on the scale of log10. A number of 2
  // with 3 units gives 1 + 0.3 + 6 = 7.3. Up to 1 the second branch takes over: it avoids the
  // logarithm of zero and of negative numbers, and meets the first at 1, where both give 1 + 3 *
  // (units - 1).
  return amount.number > 1 ? 1 + std::log10(amount.number) + 3 * (amount.units - 1)
                           : amount.number * (1 + 3 * (amount.units - 1));
}

void AddMine(Amounts& amounts, MineType mine) {
  // The scene's name in front keeps the mines apart in the one map. Values that rise and fall in
  // ordinary play, such as ore on its way, are passed as not lasting.
  const auto add = [&](const std::string& name, double value, bool lasting = true) {
    amounts[MineSceneName(mine) + " " + name] = {value, lasting};
  };
  add("prestige", Data::_mineDataMgr().GetPrestigeLevel(mine));
  add("income factor", Data::GetBuffValue(mine), false);
  add("yield", Scaled(Data::GetTotalExtraction(mine)), false);
  for (const auto& shaft : Data::_mineDataMgr().GetShaftDataList(mine)) {
    add(fmt::format("level of {}", shaft->index), shaft->level);
    add(fmt::format("ore of {}", shaft->index), Scaled(shaft->collect()), false);
  }
  const auto elevator = Data::_elevatorDataMgr().GetElevatorByID(mine);
  add("elevator level", elevator->level);
  add("ore in the car", Scaled(elevator->loadGameCoin()), false);
  add("ore in the store", Scaled(elevator->storeGameCoin()), false);
  const auto warehouse = Data::_warehouseDataMgr().GetWarehouseByID(mine);
  add("warehouse level", warehouse->level);
  add("ore in the carts", Scaled(warehouse->totalTransportation()), false);
  for (const EManagerType type : kStationTypes) {
    // `count` starts again at 0 for each type, so a manager is named by type and place in the
    // list. The managers must therefore come back from a save in the same order to be compared
    // with themselves.
    for (int count = 0; const auto& manager : Data::Managers(type).GetManagerList(mine)) {
      const std::string name = fmt::format("manager {}.{}", static_cast<int>(type), count++);
      add(name + " station", manager->_assignObjectID);
      add(name + " seconds", manager->_timeLeftSec, false);
    }
  }
}

Amounts CountAmounts() {
  Amounts amounts;
  amounts["coins"].value = Scaled(Data::_warehouseDataMgr().gameCoin());
  amounts["diamonds"].value = Data::_warehouseDataMgr().gameMoney();
  for (const MineType mine : kAllMines) {
    // Mines that are still locked are left out, so a mine unlocked later only adds names.
    if (Data::_mineDataMgr().IsMineUnlock(mine)) AddMine(amounts, mine);
  }
  for (const auto type : {SkillpointType::green, SkillpointType::red, SkillpointType::blue}) {
    amounts[fmt::format("skill points {}", static_cast<int>(type))].value =
        Data::_researchMgr().GetSkillpointValue(type);
  }
  for (const auto& [id, boost] : Data::_boostMgr().boostItems())
    amounts[fmt::format("boost {}", id)].value = boost->count;
  // The time of a running boost only runs down, so it is marked as not lasting. The factor 1.0
  // makes it a double, as braces refuse to narrow an integer.
  for (const auto& boost : Data::_boostMgr().boostsUsing())
    amounts[fmt::format("seconds of x{}", boost->multiple())] = {1.0 * boost->lastForSecond, false};
  for (const auto& [type, count] : Data::_chestDataMgr().chestInfos())
    amounts[fmt::format("chest {}", static_cast<int>(type))].value = count;
  for (const auto& [id, card] : Data::_chestDataMgr().cardOwnInfos()) {
    amounts[fmt::format("level of card {}", id)].value = card->level;
    amounts[fmt::format("copies of card {}", id)].value = card->cardCount;
  }
  return amounts;
}

// Takes every sibling of the settings view as a window. Closed ones are listed too, with false, so
// that a window that never opens still shows up in the player's visits, with a count of 0.
std::map<std::string, bool> Windows() {
  std::map<std::string, bool> windows;
  for (const auto& window : ViewBase::viewManager()->settingView->parent()->children())
    windows[window->name()] = window->active();
  // In Chinese a skill starts without asking.
  if (SystemLanguage() == Language::ChineseSimplified) windows.erase("useBuff");
  return windows;
}

// Being able to tap the shop's button stands for nothing being in the way; during the tutorial the
// game is not at home even then.
bool IsHome(GameDriver& game) { return GuideController::IsFinished() && game.CanTap("btnShop"); }

}  // namespace

const Subject kMiningGame{"Mining", "Main", Enrich, CountAmounts, Windows, IsHome};

}  // namespace lw::test
