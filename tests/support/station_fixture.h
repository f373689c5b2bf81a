// A game past its tutorial, with short ways to the first mine's stations, managers and wallet.
#pragma once

#include <gtest/gtest.h>

#include "core/user_default.h"
#include "data/state/achievement_mgr.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/station.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/text.h"
#include "support/services.h"
#include "views/view_manager.h"

namespace lw::test {

// Tests derive from this and find the game already running. The wallet, boosts, chests and
// managers are reached through static methods, which act on the game's shared state and not on a
// copy held here.
class StationFixture : public testing::Test {
 protected:
  static constexpr MineType kMine = MineType::Gold;
  static constexpr int kShaft1 = GameConst::_SHAFT_ID_BEGIN;
  static constexpr int kElevator = GameConst::_ELEVATOR_ID_BEGIN;
  static constexpr int kWarehouse = GameConst::_WAREHOUSE_ID_BEGIN;
  static constexpr double kWindowSeconds = 0.5;

  // The flag is stored before Launch, so the first start already finds the tutorial done.
  explicit StationFixture(GameOptions options = {}) : game(std::move(options)) {
    UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_GUIDE, true);
    Launch();
  }

  // The constructor, Restart and RestartWith all come through here, which keeps the order: ads are
  // held back before the start, and the sign-in window gets time to open before it is looked for.
  void Launch() {
    NoInterstitialsOrBanners();
    game.Start();
    game.Wait(kWindowSeconds);
    DismissSignIn();
  }
  void DismissSignIn() {
    if (game.Shows("sign")) Press("sign/btnClose");
  }
  void Restart(double secondsAway = 0) {
    game.Reopen(secondsAway);
    Launch();
  }
  // Writes the value after Reopen and before Launch, so that the next start is the one to find it.
  void RestartWith(std::string_view key, std::string_view saved) {
    game.Reopen();
    UserDefault::getInstance().setStringForKey(key, saved);
    Launch();
  }
  // Taps, and lets any window finish opening or closing.
  void Press(std::string_view name) {
    game.Tap(name);
    game.Wait(kWindowSeconds);
  }

  // Scrolls to it first.
  void Pick(std::string_view name) {
    game.ScrollTo(name);
    Press(name);
  }

  static ViewManager& Views() { return *ViewBase::viewManager(); }
  static WarehouseDataMgr& Wallet() { return ZGameDataMgr::_warehouseDataMgr(); }
  static double Coins() { return Wallet().gameCoin().ToDouble(); }
  // Takes the whole balance away before adding, so the result does not depend on what a test has
  // earned: with 300 held, SetCoins(50) takes 300 and adds 50. SetDiamonds works the same way.
  static void SetCoins(double coins) {
    Wallet().MinusGameCoin(Wallet().gameCoin());
    Wallet().PlusGameCoin(BigNumber(coins));
  }

  static int Diamonds() { return Wallet().gameMoney(); }
  static void SetDiamonds(int count) {
    Wallet().MinusGameMoney(Diamonds());
    Wallet().PlusGameMoney(count);
  }

  static BoostMgr& Boosts() { return ZGameDataMgr::_boostMgr(); }
  // An id without an entry counts as 0; the check keeps `at` from being asked for a missing one.
  static int OwnedBoosts(int id) {
    return Boosts().boostItems().contains(id) ? Boosts().boostItems().at(id)->count : 0;
  }
  static ChestDataMgr& Chests() { return ZGameDataMgr::_chestDataMgr(); }
  static int FreeChests() { return Chests().GetOwnCount(ChestType::Free); }
  static double ProgressOf(AchievementType chain) {
    return ZGameDataMgr::_achievementMgr().GetAchievementItem(chain)->completed.ToDouble();
  }

  // Whatever is neither the elevator nor the warehouse counts as a shaft, without a check of its
  // range, so kShaft1 + 1 is a shaft too.
  static EManagerType TypeOf(int index) {
    if (index == kElevator) return EManagerType::Elevator;
    return index == kWarehouse ? EManagerType::Warehouse : EManagerType::Shaft;
  }
  // Throws when there is no such station, so a wrong index ends the test here.
  static Station StationAt(int index) { return Station::Find(kMine, TypeOf(index), index).value(); }
  static void DigShaft(int index) { ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(kMine, index); }

  // Hires for nothing. The manager takes over the station if it is free.
  static std::shared_ptr<ManagerItem> Employ(int index, EManagerBufKind skill, float value) {
    auto manager = ZGameDataMgr::Managers(TypeOf(index)).AddNewHireManager(kMine, /*isAd=*/true, index);
    // Overwrites skill, value and times on the hired manager itself, so a test does not depend on
    // what the hire came with. Both times are 120, which leaves the whole effect still to run.
    manager->_bufKind = skill;
    manager->_bufValue = value;
    manager->_effectTimeSec = manager->_timeLeftSec = 120;
    return manager;
  }
  // From then on the mine has an income.
  static void EmployEverywhere() {
    // Covers the first shaft only; one dug later with DigShaft needs an Employ of its own.
    for (const int index : {kShaft1, kElevator, kWarehouse}) Employ(index, EManagerBufKind::MovementSpeed, 2);
  }

  GameDriver game;
};

}  // namespace lw::test
