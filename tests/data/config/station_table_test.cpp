// The formulas of the stations, over small tables whose results can be worked out by hand.
#include <gmock/gmock.h>

#include <set>

#include "core/errors.h"
#include "data/config/l_elevator_manager.h"
#include "data/config/l_mine_manager.h"
#include "data/config/l_name_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/config/l_warehouse_manager.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "support/test_game_data.h"

namespace lw {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string PathOf(std::string_view table) { return fmt::format("Config/{}.csv", table); }

// Keeps the shipped header.
void ReplaceRows(std::string_view table, std::string_view rows) {
  // When the text has no newline, find gives npos, and npos + 1 wraps to 0, so substr would keep
  // nothing. The rows must therefore go over a table whose shipped text has a header line.
  const std::string shipped = Assets().ReadText(PathOf(table)).value();
  Assets().Override(PathOf(table), shipped.substr(0, shipped.find('\n') + 1).append(rows));
}

// The tolerance is relative, one millionth of the expected value, because the figures run from 1
// to many millions. For an expected 0 it shrinks to nothing, so Is(0) accepts an exact zero alone.
MATCHER_P(Is, value, "") {
  *result_listener << "which is " << arg.ToDouble();
  return std::abs(arg.ToDouble() - value) <= 1e-6 * value;
}

// Gives each test a game whose station tables hold small factors such as 2, 3, 5 and 7, so that a
// product shows which factors went into it. Tables that are not replaced here keep their shipped
// rows.
class StationTables : public testing::Test {
 protected:
  // The member game is constructed before this body runs, so the rows replaced here take effect
  // through the Reload at the end. Without it the tests would work on the tables read earlier.
  StationTables() {
    // The second row differs from the first in its second and third fields. Its 7 is there for the
    // test that unlocks shaft 100001 and still expects level 1.
    ReplaceRows("miningLvDataCPE",
                "100000,1,0,1,10,1,2,1,3,5,1,1.5,8,1,2,1\n100001,7,1.5,2,10,1,2,1,3,5,1,1.5,8,1,2,1\n");
    // Each row is a milestone: level, miners, walking speed, factor of the mining speed, factor of
    // the capacity, reward. At level 3 there are thus 2 miners walking at 2.5, the speed grows by
    // 7, the capacity by 10, and the reward is 4.
    ReplaceRows("miningLvDataIf", "3,2,2.5,7,10,4\n5,4,2,1,3,6");
    // The price 1===2 is 1 in the second unit, that is 1000. The next two fields are its growth
    // for the first managers and for the later ones. The row ends with the buffs, three titles to
    // a kind, and the three effect times.
    ReplaceRows("miningOverseer", "1===2,2,10,0.5,0.75,0.5,0.25,1,2,3,4,5,6,30,60,90");
    ReplaceRows("elevatorLvData", "200000,1,1,1,4,1,1,2,3,9,1.5,1,1,2,3");
    ReplaceRows("elevatorLvDataIf", "20,5,11,1\n22,7,13,2");
    ReplaceRows("warehouseLvData", "300000,1,1,2,3,14.6,1,5,1,1,1,2,3");
    ReplaceRows("warehouseLvDataIf", "2,5,7,3,1");
    game.Reload();
  }

  static const ShaftItem& Shaft() { return *LShaftManager::GetDefaultShaftItem(); }

  // The wallet is changed by differences, so the present balance is taken out before the new one
  // is put in. Otherwise the coins of one case would add to those of the next.
  static void SetCoins(double coins) {
    WarehouseDataMgr& wallet = ZGameDataMgr::_warehouseDataMgr();
    wallet.MinusGameCoin(wallet.gameCoin());
    wallet.PlusGameCoin(BigNumber(coins));
  }

  test::TestGameData game;
};

// Both 0.125 and 0.375 are exact in binary, so these are true ties: 12.5 cents go down to 12 and
// 37.5 go up to 38. The last value would overflow if multiplied by 100, and has to come back
// unchanged.
TEST(Growth, RoundsHalvesToTheEvenCent) {
  EXPECT_EQ(round2(0.125), 0.12);
  EXPECT_EQ(round2(0.375), 0.38);
  EXPECT_EQ(round2(1e308), 1e308);
}

TEST_F(StationTables, AMilestoneTakesThePlaceOfItsLevelsGrowth) {
  // The capacity doubles at an ordinary level, while a milestone's factor replaces that doubling:
  // 8, 16, then 160 by the 10 of level 3, 320, then 960 by the 3 of level 5, and 1920. Miners and
  // walking speed keep the value of the last milestone passed. At level 6 the growth of the mining
  // speed is 1.5 * 7 * 1.5 * 1 * 1.5 = 23.625, which round2 makes 23.62.
  const struct {
    int level, miners;
    float walk;
    double capacity, speed;
  } kCases[] = {{1, 1, 3, 8, 5},
                {2, 1, 3, 16, 7.5},
                {3, 2, 2.5, 160, 52.5},
                {5, 4, 2, 960, 78.75},
                {6, 4, 2, 1920, 5 * 23.62}};
  for (const auto& expected : kCases) {
    SCOPED_TRACE(expected.level);
    EXPECT_EQ(LShaftManager::GetMiners(Shaft(), expected.level), expected.miners);
    EXPECT_EQ(LShaftManager::GetWalkingSpeed(Shaft(), expected.level), expected.walk);
    EXPECT_THAT(LShaftManager::GetWorkerCapacity(Shaft(), expected.level), Is(expected.capacity));
    EXPECT_THAT(LShaftManager::GetMiningSpeed(Shaft(), expected.level), Is(expected.speed));
    EXPECT_THAT(LShaftManager::GetExtraction(Shaft(), expected.level),
                Is(expected.capacity * expected.miners / 8));
  }
}

TEST_F(StationTables, TheElevatorChangesItsGrowthAfterLevel20AndSlowsWithDepth) {
  const ElevatorItem& elevator = LElevatorManager::elevatorData();
  // Levels 2 to 19 double the load 18 times, and the milestone at 20 multiplies it by 5 in place
  // of a doubling. Level 21 then grows by 3, and level 22 takes its milestone's 7 in place of that
  // 3.
  constexpr double kLoadAt20 = 5 << 18;
  EXPECT_THAT(LElevatorManager::GetLoad(elevator, 20), Is(kLoadAt20));
  EXPECT_THAT(LElevatorManager::GetLoad(elevator, 21), Is(kLoadAt20 * 3));
  EXPECT_THAT(LElevatorManager::GetLoad(elevator, 22), Is(kLoadAt20 * 3 * 7));
  EXPECT_THAT(LElevatorManager::GetLoadingSpeed(elevator, 22), Is(11 * 4 * 13));
  // Milestones leave the price alone: it doubles 19 times up to level 20 and triples once at 21.
  EXPECT_THAT(LElevatorManager::GetUpdateCost(elevator, 21), Is(3 << 19));
  // Two doublings give a load of 4, and two steps of 1.5 give the 2.25. Opening a second shaft
  // turns the divisor from 4 into 8, so the same elevator yields half as much.
  EXPECT_THAT(LElevatorManager::GetExtraction(elevator, 3, MineType::Gold), Is(4 * 2.25 / 4));
  ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(MineType::Gold, 100001);
  EXPECT_THAT(LElevatorManager::GetExtraction(elevator, 3, MineType::Gold), Is(4 * 2.25 / 8));
}

TEST_F(StationTables, TheWarehouseSplitsItsLoadsAt20AndItsPricesAt25) {
  const WarehouseItem& warehouse = LWarehouseManager::warehouseData();
  // The factor 7 comes from the milestone at level 2, the 18 doublings from levels 3 to 20, and
  // the 3 from level 21. The shift binds more loosely than the product, so this is 21 << 18.
  EXPECT_THAT(LWarehouseManager::GetLoadingSpeed(warehouse, 21), Is(7 * 3 << 18));
  EXPECT_THAT(LWarehouseManager::GetExtraction(warehouse, 1), Is(1));
  // The 5 and the 3 of the milestone row enter the yield, but not the 7 of its loading speed.
  EXPECT_THAT(LWarehouseManager::GetExtraction(warehouse, 2), Is(5 * 3));
  // The price has its own turning point: 24 doublings up to level 25, then a growth of 3. The
  // milestone at level 2 does not enter it.
  EXPECT_THAT(LWarehouseManager::GetUpdateCost(warehouse, 25), Is(1 << 24));
  EXPECT_THAT(LWarehouseManager::GetUpdateCost(warehouse, 26), Is(3 << 24));
}

TEST_F(StationTables, CountsTheLevelsThatTheCoinsPayFor) {
  EXPECT_THAT(LShaftManager::GetTotalUpdateCost(Shaft(), 1), Is(0));
  // The step to level 2 costs 20 and each further one twice as much, so six steps cost 20 * 63 =
  // 1260. Five cost 620, which is why 1259.9 coins still buy five, and why half the price makes
  // 630 enough for six.
  EXPECT_THAT(LShaftManager::GetTotalUpdateCost(Shaft(), 7), Is(1260));
  // In the last two kinds of case, very many coins or a discount factor of 0, money no longer
  // limits the count. It has to stop at the level cap, after 799 steps.
  const struct {
    double coins;
    float discount;
    int levels;
  } kCases[] = {{0, 1, 0},    {19.999, 1, 0}, {20, 1, 1},      {1259.9, 1, 5},
                {1260, 1, 6}, {630, 0.5, 6},  {1e300, 1, 799}, {0, 0, 799}};
  for (const auto& [coins, discount, levels] : kCases) {
    SetCoins(coins);
    EXPECT_EQ(LShaftManager::GetMaxLevel(Shaft(), discount), levels) << coins;
  }
}

TEST_F(StationTables, BracketsALevelWithMilestonesAndPaysThosePassed) {
  ShaftItem shaft;
  shaft.Clone(Shaft());
  // Before the first milestone the lower bound is 0. Past the last one the upper bound is 1, and
  // the span converts to false, so a caller can tell that nothing lies ahead.
  for (const auto [level, before, after] : {std::array{2, 0, 3}, {3, 3, 5}, {5, 5, 1}}) {
    shaft.level = level;
    const MilestoneSpan span = LShaftManager::GetBoost(shaft);
    EXPECT_THAT(span, testing::FieldsAre(before, after));
    EXPECT_EQ(static_cast<bool>(span), level < 5);
  }
  EXPECT_EQ(LShaftManager::GetReward(3), 4);
  EXPECT_EQ(LShaftManager::GetReward(4), 0);
  // Four levels up from level 1 pass the milestones 3 and 5, which pay 4 + 6. The level a shaft
  // already stands on is not paid again, as the step from 3 to 4 shows.
  EXPECT_EQ(LShaftManager::GetTotalReward(Shaft(), 4), 10);
  shaft.level = 3;
  EXPECT_EQ(LShaftManager::GetTotalReward(shaft, 1), 0);
}

TEST_F(StationTables, PricesAndEquipsManagers) {
  // The price follows the number already hired: 1000 doubles three times to 8000, and from the
  // fourth on it grows by 10.
  for (const auto [hired, price] : {std::array{0, 1000}, {3, 8000}, {4, 80000}, {5, 800000}}) {
    EXPECT_THAT(LShaftManager::GetHireManagerCost(hired), Is(price));
  }
  using enum EManagerBufKind;
  using enum EManagerTitle;
  EXPECT_EQ(LShaftManager::GetBufValue(UpgradeCost, JuniorTitle), 0.75);
  EXPECT_EQ(LShaftManager::GetBufValue(MovementSpeed, MediumTitle), 2);
  EXPECT_EQ(LShaftManager::GetBufValue(MiningSpeed, SeniorTitle), 6);
  // A kind of buff that a station does not have gives 0: loading for a shaft, mining for an
  // elevator. A title outside the three known ones likewise gives an effect time of 0.
  EXPECT_EQ(LShaftManager::GetBufValue(LoadingSpeed, SeniorTitle), 0);
  EXPECT_EQ(LElevatorManager::GetBufValue(MiningSpeed, SeniorTitle), 0);
  EXPECT_GT(LElevatorManager::GetBufValue(LoadingSpeed, SeniorTitle), 0);
  EXPECT_EQ(LShaftManager::GetEffectTime(MediumTitle), 60);
  EXPECT_EQ(LShaftManager::GetEffectTime(static_cast<EManagerTitle>(3)), 0);
}

TEST_F(StationTables, AnUnlockedShaftStartsAtLevel1WhateverItsRowSays) {
  ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(MineType::Gold, 100001);
  EXPECT_EQ(ZGameDataMgr::_mineDataMgr().GetShaftDataList(MineType::Gold).at(1)->level, 1);
}

TEST_F(StationTables, PlaysOnWithoutTheOptionalTables) {
  for (const char* table : {"miningLvDataIf", "MapUnlock", "Map1Prestige", "RandomName"})
    Assets().Hide(PathOf(table));
  game.Reload();
  // Without milestones only the doubling is left, so level 5 carries 8 * 16 = 128 instead of 960.
  EXPECT_THAT(LShaftManager::GetWorkerCapacity(Shaft(), 5), Is(128));
  EXPECT_TRUE(ZGameDataMgr::_mineDataMgr().IsReachCondition(MineType::Crystal));
  EXPECT_EQ(LMineManager::GetPrestigeIncome(MineType::Gold, 1), 1);
  EXPECT_EQ(LNameManager::GetRandomName(), "");
}

TEST(BrokenTables, StopTheStartAndNameThePlace) {
  for (const char* table : {"miningLvDataCPE", "miningOverseer", "elevatorLvData", "elevatorOverseer",
                            "warehouseLvData", "warehouseOverseer"}) {
    // A new platform for each table keeps one hidden or damaged table from failing the next case,
    // where the message has to name a different one. InitData is handed over uncalled, since the
    // matcher calls it to catch the exception.
    const test::TestPlatform platform;
    Assets().Hide(PathOf(table));
    EXPECT_THAT(LocalGameDataMgr::InitData, ThrowsMessage<ConfigError>(HasSubstr(table)));
  }
  // Each case damages one thing: a word for a number, the level 10 given twice as 10 and 010, or a
  // shaft table whose first row is 100001. The message must name both the table and the column, so
  // that the place can be found.
  const struct {
    const char *table, *rows, *column;
  } kCases[] = {{"elevatorLvDataIf", "10,much,1,1", "load"},
                {"elevatorLvDataIf", "10,1,1,1\n010,2,2,2", "level"},
                {"MapUnlock", "2,9,1,1", "Precondition"},
                {"Map1Prestige", "0,1,1.5,1,1,1,1,1,1,1,1,1,1,1,1,1,1", "GoldIncome"},
                {"RandomName", "Sam,Flint=", "FirstName"},
                {"miningLvDataCPE", "100001,1,0,1,10,1,2,1,3,5,1,1.5,8,1,2,1", "Index"}};
  for (const auto& [table, rows, column] : kCases) {
    const test::TestPlatform platform;
    ReplaceRows(table, rows);
    EXPECT_THAT(LocalGameDataMgr::InitData,
                ThrowsMessage<ConfigError>(AllOf(HasSubstr(table), HasSubstr(column))));
  }
}

TEST(Names, ComeFromTheTableOfThePlayersLanguage) {
  for (const auto& [language, name] : {std::pair{"en", "Sam Flint"}, {"zh-CN", "王 小满"}}) {
    const test::TestPlatform platform({.language = language});
    // First names and surnames are separate lists that happen to share a file, and empty cells add
    // nothing to either. With one entry in each list there is a single possible name, so the
    // random draw needs no seed.
    ReplaceRows("RandomName", "Sam\n,Flint");
    ReplaceRows("RandomName_CHN", "王,小满");
    LNameManager::LoadDataMgr();
    EXPECT_EQ(LNameManager::GetRandomName(), name);
  }
}

TEST(Names, AListMayBeLongerThanTheOther) {
  const test::TestPlatform platform;
  ReplaceRows("RandomName", "Sam\n,Flint\n,Slate");
  LNameManager::LoadDataMgr();
  std::set<std::string> names;
  // With two equally likely names, the chance that 50 draws miss one of them is 2 in 2^50. The set
  // sorts what it collects, so the order expected below does not depend on the draws.
  for (int draw = 0; draw < 50; ++draw) names.insert(LNameManager::GetRandomName());
  EXPECT_THAT(names, testing::ElementsAre("Sam Flint", "Sam Slate"));
}

}  // namespace
}  // namespace lw
