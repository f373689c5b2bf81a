// What the shipped tables of the mine must give a player.
#include <gtest/gtest.h>

#include "core/game_const.h"
#include "data/config/l_elevator_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/config/l_task_manager.h"
#include "data/config/l_warehouse_manager.h"
#include "data/state/mine_data_mgr.h"
#include "steady_player.h"
#include "support/test_game_data.h"

namespace lw {
namespace {

using enum EManagerType;

using test::kDay;
using test::kHour;
using test::kMinute;

// Ids start at _SHAFT_ID_BEGIN for the first shaft, so the fifth lies 4 above it and the last one
// _SHAFT_MAX_COUNT - 1 above it.
constexpr int kFifthShaft = GameConst::_SHAFT_ID_BEGIN + 4;
constexpr int kLastShaft = GameConst::_SHAFT_ID_BEGIN + GameConst::_SHAFT_MAX_COUNT - 1;

TEST(Pacing, ShaftsOpenOnTimeAndEveryStationTakesItsTurn) {
  // One player runs through all the goals and the clock is not reset between them, so both limits
  // count from the start of the game and the shafts must stand in rising order.
  const struct {
    int shaft;
    double earliest, latest;
  } kGoals[] = {{2, 0, 3 * kMinute},
                {5, 15 * kMinute, 30 * kMinute},
                {10, 1.5 * kHour, 3 * kHour},
                {20, 30 * kHour, 60 * kHour},
                {30, 10 * kDay, 30 * kDay}};
  // Simplified Chinese has a shaft table of its own.
  for (const char* language : {"en", "zh-CN"}) {
    const test::TestGameData game({.language = language});
    test::SteadyPlayer player(MineType::Gold);
    for (const auto& goal : kGoals) {
      SCOPED_TRACE(fmt::format("{}, shaft {}", language, goal.shaft));
      player.PlayUntilShaft(goal.shaft);
      RecordProperty(fmt::format("minutes_to_shaft_{}", goal.shaft),
                     static_cast<int>(player.seconds() / kMinute));
      EXPECT_GE(player.seconds(), goal.earliest);
      EXPECT_LE(player.seconds(), goal.latest);
      // The limit on waiting holds for the first hour alone. It is tested when a goal is reached,
      // so in practice at shafts 2 and 5, as shaft 10 may not open before an hour and a half.
      if (player.seconds() < kHour) {
        EXPECT_LT(player.longestWait(), 3 * kMinute);
      }
    }
    for (const EManagerType type : {Shaft, Elevator, Warehouse}) {
      RecordProperty(fmt::format("bottleneck_percent_{}", static_cast<int>(type)),
                     static_cast<int>(100 * player.BottleneckShare(type)));
      // Each kind of station must hold the others back for more than 15 percent, or upgrading it
      // would hardly matter to the player.
      EXPECT_GT(player.BottleneckShare(type), 0.15) << static_cast<int>(type);
    }
  }
}

TEST(Pacing, TasksComeSteadilyAndTheirPrizesAreFeltWithoutSkippingAhead) {
  const test::TestGameData game;
  test::SteadyPlayer player(MineType::Gold);
  // The tasks form a chain that starts after id 0 and ends with a null task. Each one is met by
  // the same player, so time and prizes carry over into the next.
  for (auto task = LTaskManager::GetNextTask(0); task; task = LTaskManager::GetNextTask(task->taskID())) {
    SCOPED_TRACE(fmt::format("task {}", task->taskID()));
    const double begun = player.seconds();
    player.Meet(task->target());
    // The time allowed grows with the time played. A task begun after 10 minutes may take 5 + 25 =
    // 30 minutes.
    EXPECT_LT(player.seconds() - begun, 5 * kMinute + 2.5 * begun);
    if (task->target().targetID == kFifthShaft) {
      EXPECT_GT(player.seconds(), 15 * kMinute);
    }
    // A prize in diamonds has no worth in coins, so it can't be measured against the income.
    if (task->prizeType() == PrizeType::Diamond) continue;
    // A prize is judged by how long the mine would need to earn it. After 100 seconds of play it
    // must be worth between 10 and 60 seconds of income, after 10000 seconds between 100 and 1000.
    const double secondsOfIncome = task->coinPrize().ToDouble() / player.Income();
    EXPECT_GT(secondsOfIncome, std::max(10.0, 0.01 * player.seconds()));
    EXPECT_LT(secondsOfIncome, std::max<double>(kMinute, 0.1 * player.seconds()));
    // The prize is paid out after it has been measured, and it counts towards the tasks that
    // follow.
    player.Receive(task->coinPrize().ToDouble());
  }
  RecordProperty("hours_to_last_task", static_cast<int>(player.seconds() / kHour));
  EXPECT_GT(player.seconds(), 10 * kDay);
}

TEST(Pacing, FiguresNeverFallAndStayFiniteUpToTheCaps) {
  const test::TestGameData game;
  // The last shaft has to be open before its station is looked up, because value() throws when
  // Find returns nothing.
  ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(MineType::Gold, kLastShaft);
  for (const EManagerType type : {Shaft, Elevator, Warehouse}) {
    const Station station = Station::Find(MineType::Gold, type, kLastShaft).value();
    for (const PropertyType property : station.Properties()) {
      double previous = 0;
      for (int level = 1; level <= station.levelCap(); ++level) {
        const double value = station.Property(property, level).ToDouble();
        // A NaN fails these comparisons and an infinity fails the upper bound. The assertion ends
        // the test at the first bad level instead of reporting each level above it too.
        ASSERT_TRUE(value > 0 && value >= previous && value < 1e100)
            << static_cast<int>(property) << " at " << level;
        previous = value;
      }
    }
    // The sum of all prices up to the cap must still have a unit to be shown with.
    EXPECT_NE(station.GetTotalUpdateCost(station.levelCap()).GetUnit(), "");
    EXPECT_GT(station.GetReward(station.levelCap()), 0);
  }
  EXPECT_EQ(LShaftManager::GetMiners(*LShaftManager::GetDefaultShaftItem(), GameConst::_MAX_SHAFT_LEVEL), 6);
}

// Shown yields count on fixed trip times, which hold only while speeds keep up with loads.
TEST(Pacing, WorkersFillUpInTheSameTimeAtEveryLevel) {
  const test::TestGameData game;
  for (const ShaftItem* shaft : LShaftManager::GetEnumerator()) {
    // Load divided by speed is the time to fill up. The levels span the whole range, so a
    // milestone that raised the load without the speed would show up as a ratio away from 4.
    for (const int level : {1, 60, 800}) {
      const double load = LShaftManager::GetWorkerCapacity(*shaft, level).ToDouble();
      EXPECT_NEAR(load / LShaftManager::GetMiningSpeed(*shaft, level).ToDouble(), 4, 0.01) << shaft->index;
    }
  }
  const WarehouseItem& warehouse = LWarehouseManager::warehouseData();
  // The warehouse goes up to level 2400 and gets a wider margin than the shafts, 0.1 around 4.5
  // seconds.
  for (const int level : {1, 60, 2400}) {
    const double load = LWarehouseManager::GetLoadPerTransporter(warehouse, level).ToDouble();
    EXPECT_NEAR(load / LWarehouseManager::GetLoadingSpeed(warehouse, level).ToDouble(), 4.5, 0.1) << level;
  }
}

}  // namespace
}  // namespace lw
