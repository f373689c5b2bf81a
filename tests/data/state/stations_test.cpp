// Shafts, elevators, warehouses, the wallet and prestige, and what becomes of them in a save.
#include <gmock/gmock.h>

#include <climits>

#include "data/config/l_mine_manager.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/save_string.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/station.h"
#include "support/test_game_data.h"

namespace lw {
namespace {

using enum MineType;
using testing::ElementsAre;
using testing::HasSubstr;

// The accessors look the managers up at each call, so a test can use them unchanged after Restart
// or Reload.
class Stations : public testing::Test {
 protected:
  static MineDataMgr& Mines() { return ZGameDataMgr::_mineDataMgr(); }
  static ElevatorDataMgr& Elevators() { return ZGameDataMgr::_elevatorDataMgr(); }
  static WarehouseDataMgr& Warehouses() { return ZGameDataMgr::_warehouseDataMgr(); }

  static std::vector<int> ShaftLevels(MineType mine) {
    std::vector<int> levels;
    for (const auto& shaft : Mines().GetShaftDataList(mine)) levels.push_back(shaft->level);
    return levels;
  }

  test::TestGameData game;
};

TEST_F(Stations, EachMineHasShaftsOfItsOwnThatStayConsecutiveAndBelowTheCap) {
  for (const MineType mine : {Gold, Ruby}) Mines().UnlockShaftByIndex(mine, 100001);
  Mines().Upgrade(Gold, 100001, 4);
  // Level 1 plus INT_MAX must neither overflow nor pass the cap; the shaft stops at 800.
  Mines().Upgrade(Gold, 100000, INT_MAX);
  // Refused are a shaft that is already open, one that skips ahead and an index that belongs to no
  // shaft.
  for (const int refused : {100001, 100030, 5}) Mines().UnlockShaftByIndex(Gold, refused);
  game.Restart();
  EXPECT_THAT(ShaftLevels(Gold), ElementsAre(800, 5));
  EXPECT_THAT(ShaftLevels(Ruby), ElementsAre(1, 1));
  EXPECT_EQ(Mines().GetShaftCount(Crystal), 1);
  EXPECT_FALSE(Station::Find(Gold, EManagerType::Shaft, 100002));
}

TEST_F(Stations, APositionBeyondTheListReadsZeroAndChangesNothing) {
  int changes = 0;
  const Subscription counting = Mines().GetShaftDataList(Gold)[0]->ChangeNum.Subscribe([&] { ++changes; });
  // The mine has one shaft, so only position 0 exists: 9 - 2 leaves 7 there, with one event for
  // each of the two calls.
  for (const int position : {-1, 0, 1}) {
    Mines().AddCollectCoin(Gold, position, BigNumber(9));
    Mines().MinusCollectCoin(Gold, position, BigNumber(2));
    EXPECT_EQ(Mines().GetCollectCoin(Gold, position), BigNumber(position == 0 ? 7 : 0));
  }
  EXPECT_EQ(changes, 2);
}

TEST_F(Stations, TakingAllTheOreLeavesNoneEvenWhenRoundingCrossesAUnitStep) {
  // The amount lies just below the step where 1000 is written as 1 of the next unit. Taking 1000
  // is a hair more than is there, yet it must neither be refused nor leave a remainder.
  Warehouses().AddTotalTransportation(Gold, BigNumber(999.9999999999));
  Warehouses().MinusTotalTransportation(Gold, BigNumber(1000));
  EXPECT_EQ(Warehouses().GetWarehouseByID(Gold)->totalTransportation(), BigNumber());
}

TEST_F(Stations, OreOnItsWaySurvivesRestartsExactlyOnce) {
  Mines().GetShaftDataList(Gold)[0]->AddCollectCoin(BigNumber(1500));
  Elevators().Upgrade(Gold, 2);
  Elevators().AddLoadNum(Gold, BigNumber(5));
  Elevators().AddStoreNum(Gold, BigNumber(7));
  Warehouses().Upgrade(Gold, 3);
  Warehouses().AddTotalTransportation(Gold, BigNumber(250));
  game.Restart();
  // A number is saved as mantissa and unit, so 1500 becomes 1.5 in unit 2.
  EXPECT_EQ(Prefs().GetString("Player_Shaft_Key"), "1===100000===1===1.5===2");
  EXPECT_EQ(Prefs().GetString("Player_Elevator_Key"), "1===3===5===1===7===1");
  EXPECT_EQ(Prefs().GetString("Player_Warehouse_Key"), "1===4===250===1");

  // Reload drops the state in memory and reads the same text again; the Restart after it saves and
  // loads the result. If ore were credited without being cleared from its record, the store would
  // reach 17 and the wallet 1500.
  game.Reload();  // As after a crash.
  game.Restart();
  EXPECT_EQ(Mines().GetCollectCoin(Gold, 0), BigNumber(1500));
  EXPECT_EQ(Elevators().GetElevatorByID(Gold)->loadGameCoin(), BigNumber());
  // The 5 that were on board join the 7 already in the store.
  EXPECT_EQ(Elevators().GetStoreNum(Gold), BigNumber(12));
  // The 250 waiting at the warehouse are paid into the starting 1000.
  EXPECT_EQ(Warehouses().gameCoin(), BigNumber(1250));
}

TEST_F(Stations, TheWalletReportsChangesAndDiamondsSaturate) {
  std::string heard;
  const Subscription coins = Warehouses().ChangeNum.Subscribe([&] { heard += 'c'; });
  const Subscription diamonds = Warehouses().ChangeMoneyNum.Subscribe([&] { heard += 'd'; });
  Warehouses().PlusGameCoin(BigNumber(500));
  Warehouses().MinusGameCoin(BigNumber(1000));
  EXPECT_EQ(Warehouses().gameCoin(), BigNumber(500));
  Warehouses().PlusGameMoney(INT_MAX);
  EXPECT_EQ(Warehouses().gameMoney(), INT_MAX);
  Warehouses().MinusGameMoney(INT_MAX - 20);
  // Only 20 are left, so the balance stops at 0 instead of -10, and the change is still announced.
  Warehouses().MinusGameMoney(30);
  EXPECT_EQ(heard, "ccddd");
  game.Restart();
  EXPECT_EQ(Warehouses().gameMoney(), 0);
}

TEST_F(Stations, PropsAreSavedAndNeverOverdrawn) {
  Warehouses().AddGameProCount(7, 3);
  // Asking for more than there is takes nothing at all: 3 remain, and the later call brings them
  // to 2.
  Warehouses().MinusGameProCount(7, 4);
  game.Restart();
  Warehouses().MinusGameProCount(7, 1);
  EXPECT_EQ(Warehouses().GetGameProCount(7), 2);
}

TEST_F(Stations, MinesOpenInTheirOrder) {
  // A mine can be reached once the one before it is open, and Gold is open from the start.
  EXPECT_TRUE(Mines().IsReachCondition(Diamond));
  EXPECT_FALSE(Mines().IsMineUnlock(Diamond));
  EXPECT_FALSE(Mines().IsReachCondition(Ruby));
  Mines().UnlockMine(Diamond);
  game.Restart();
  EXPECT_TRUE(Mines().IsReachCondition(Ruby));
  EXPECT_EQ(Prefs().GetString("player_mine_unlock_info"), "1===True===2===True");
}

// Gold is reset while Ruby, set up in the same way, serves as the control. A Station taken before
// the reset must not reach the records that replace the old ones.
TEST_F(Stations, PrestigeStartsOneMineAnewAndCutsOffTheRecordsThatViewsHold) {
  constexpr std::array kKinds = {EManagerType::Shaft, EManagerType::Elevator, EManagerType::Warehouse};
  std::vector<Station> held;
  for (const MineType mine : {Gold, Ruby}) {
    Mines().UnlockShaftByIndex(mine, 100001);
    ZGameDataMgr::_barrierMgr().GetBarrierInfo(mine)->ChangeState(BarrierStatus::Unlocking);
    for (const EManagerType kind : kKinds) {
      held.push_back(Station::Find(mine, kind, 100000).value());
      // Station index 0 leaves the manager without a post, so the checks concern just the hire
      // count and the list.
      ZGameDataMgr::Managers(kind).AddNewHireManager(mine, false, 0);
    }
  }

  Mines().PrestigeMine(Gold);
  // Ruby's stations go from level 1 to 10. The handles on Gold still point at the discarded
  // records, so the new ones stay at level 1.
  for (const Station& station : held) station.Upgrade(9);
  game.Restart();

  for (const MineType mine : {Gold, Ruby}) {
    const bool kept = mine == Ruby;
    EXPECT_EQ(ShaftLevels(mine).size(), kept ? 2U : 1U);
    EXPECT_EQ(ZGameDataMgr::_barrierMgr().GetBarrierInfo(mine)->state == BarrierStatus::Unlocking, kept);
    // One prestige gives Gold the table's first income factor; Ruby keeps the neutral 1.
    EXPECT_EQ(ZGameDataMgr::GetBuffValue(mine), kept ? 1 : LMineManager::GetPrestigeIncome(Gold, 1));
    for (const EManagerType kind : kKinds) {
      EXPECT_EQ(Station::Find(mine, kind, 100000)->level(), kept ? 10 : 1);
      EXPECT_EQ(ZGameDataMgr::Managers(kind).GetHireManagerCount(mine), kept ? 1 : 0);
      EXPECT_EQ(ZGameDataMgr::Managers(kind).GetManagerList(mine).empty(), !kept);
    }
  }
  // The wallet is shared by the mines and is not part of the reset.
  EXPECT_EQ(Warehouses().gameCoin(), BigNumber(1000));
}

TEST_F(Stations, ADamagedRecordIsLoggedKeptAndSkippedWhileTheRestLoads) {
  // The sound text has to come back from a save unchanged, so it holds no ore on the elevator or
  // at the warehouse, which loading would move. A damaged record is appended to it: an unknown
  // mine, a repeat, a value out of range, an unreadable number or missing fields.
  const struct {
    std::string key;
    std::string sound;
    std::vector<std::string> damaged;
  } kCases[] = {
      {"Player_Shaft_Key",
       "1===100000===5===0===1",
       {"6===100000===5===0===1", "1===100030===5===0===1", "1===100000===9===0===1",
        "1===100001===801===0===1", "1===100001===0===0===1", "1===100001===5===NaN===1",
        "1===100001===5===-1===1", "1===100001===5===1===2000000000", "1===100001"}},
      {"Player_Elevator_Key",
       "1===5===0===1===3===1",
       {"1===6===0===1===9===1", "2===x===0===1===0===1", "2===5===0===1===Infinity===1"}},
      {"Player_Warehouse_Key", "1===5===0===1", {"1===6===900===1", "0===5===900===1", "2===2401===900===1"}},
      {"Player_Shaft_Manager_Key",
       "1===1===0===A B===60===0===0===100000===0",
       {"1===4===0===C D===60===0===0===0===0", "1===1===3===C D===60===0===0===0===0",
        "1===1===0===C D===60===0===3===0===0", "1===1===0===C D===60===0===0===200000===0"}},
      {"Hire_Elevator_Manager_Count", "1===2", {"1===3", "2===-1"}},
      {"player_mine_unlock_info", "1===True===3===True", {"2===Yes", "3===False"}},
      {"player_mine_prestige_info", "1===2", {"2===6", "1===3"}},
  };
  for (const auto& [key, sound, damaged] : kCases) {
    for (const std::string& record : damaged) {
      const std::string text = sound + "===" + record;
      SCOPED_TRACE(key + ": " + text);
      Prefs().SetString(key, text);
      // Without this, a message from an earlier round could satisfy the check.
      ClearRecentLog();
      game.Reload();
      EXPECT_THAT(RecentLog(), testing::Contains(testing::AllOf(HasSubstr(key), HasSubstr(record))));
      // Saving writes back what was loaded, so the damaged record is gone from the store and the
      // sound one is intact.
      ZGameDataMgr::SaveData();
      EXPECT_EQ(Prefs().GetString(key), sound);
      // The whole text is kept beside the save under its key, including the part that loaded well.
      EXPECT_THAT(ReadFile(DataDir() / kDamagedSaveFile).value_or(""), HasSubstr(key + "\t" + text + "\n"));
    }
  }
  // The damaged warehouse records carry 900 in ore; crediting any of it would show here.
  EXPECT_EQ(Warehouses().gameCoin(), BigNumber(1000));
}

TEST_F(Stations, ADamagedShaftDoesNotCostTheShaftsBelowIt) {
  // The middle record has an unreadable index. The shaft at 100002 keeps its level 6, and the gap
  // before it is filled by a shaft at level 1, so the list stays consecutive.
  Prefs().SetString("Player_Shaft_Key",
                    "1===100000===4===0===1===1===oops===5===0===1===1===100002===6===0===1");
  game.Reload();
  EXPECT_THAT(ShaftLevels(Gold), ElementsAre(4, 1, 6));
}

TEST_F(Stations, DamagedCoinsLeaveTheDiamondsAndTheFirstMineStaysOpen) {
  // Coins and diamonds have keys of their own, so losing the first resets the coins to 1000 and
  // leaves the 777 alone.
  for (const char* coins : {"rubbish", "1e999===1", "5===99999999"}) {
    Prefs().SetString("Player_Game_Coin", coins);
    Prefs().SetInt("Player_Game_Money", 777);
    // No mine can be read from this, yet Gold must be open or there would be nothing to play.
    Prefs().SetString("player_mine_unlock_info", "1===Tru");
    game.Reload();
    EXPECT_EQ(Warehouses().gameCoin(), BigNumber(1000));
    EXPECT_EQ(Warehouses().gameMoney(), 777);
    EXPECT_TRUE(Mines().IsMineUnlock(Gold));
    EXPECT_THAT(ReadFile(DataDir() / kDamagedSaveFile).value_or(""), HasSubstr(coins));
  }
}

}  // namespace
}  // namespace lw
