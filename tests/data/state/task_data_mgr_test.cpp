/*
 * Checks the chain of tasks: which deeds count, when a task may be completed, and how the next one
 * begins. CompleteTarget adds progress to the current task and CompleteTask moves on once its
 * target is met. The save holds the task and its progress as a pair, with 0 for a finished chain.
 */
#include "data/state/task_data_mgr.h"

#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kKey[] = "Play_Current_Task_Info";

// The chain runs 7 (spins), 2 (a shaft), 3 (the elevator), 4 (the warehouse), 5 (hires).
class TaskTest : public KeeperFixture {
 protected:
  TaskTest() {
    // PTID names the task that comes before, so the order follows these links and not the rows.
    // Target is type=id=count.
    UseTable("Task",
             "TaskID,PTID,Target,Prize,PrizeUnit,PrizeType,JumpID,Priority\n"
             "2,7,1=100000=10,1,1,1,0,0\n7,0,5=0=3,1,1,2,0,0\n3,2,2=200000=10,1,1,1,0,0\n"
             "4,3,3=300000=10,1,1,1,0,0\n5,4,4=2=2,1,1,1,0,0\n");
  }

  static TaskDataMgr& Tasks() { return ZGameDataMgr::_taskDataMgr(); }
};

TEST_F(TaskTest, OnlyMatchingDeedsCountAndOnlyUntilTheTaskIsDone) {
  Start();
  Tasks().CompleteTarget(TaskType::Dial, 0, 2);
  Tasks().CompleteTarget(TaskType::Dial, 1, 1);
  Tasks().CompleteTarget(TaskType::Manager, 0, 1);
  // Only 2 of 3 spins are in, since the other deeds have the wrong id or type, so the task stays.
  Tasks().CompleteTask();
  Restart();
  EXPECT_EQ(Saved(kKey), "7===2");

  Watch(Tasks().statusChange, "done");
  Tasks().CompleteTarget(TaskType::Dial, 0, 1);
  // Comes after the target is met: progress stays at 3 and no second event is raised.
  Tasks().CompleteTarget(TaskType::Dial, 0, 1);
  EXPECT_THAT(Raised(), ElementsAre("done"));
  EXPECT_EQ(Saved(kKey), "7===3");
}

TEST_F(TaskTest, WhatTheGoldMineHasReachedCountsUpToTheEndOfTheChain) {
  Store().setStringForKey(kKey, "7===3");
  Start();
  ZGameDataMgr::_mineDataMgr().GetShaftDataList(MineType::Gold).front()->AddLevel(9);
  ZGameDataMgr::_elevatorDataMgr().Upgrade(MineType::Gold, 10);
  ZGameDataMgr::_warehouseDataMgr().Upgrade(MineType::Gold, 11);
  ZGameDataMgr::_warehouseDataMgr().PlusHireCount(MineType::Gold);
  ZGameDataMgr::_warehouseDataMgr().PlusHireCount(MineType::Ruby);
  Watch(Tasks().statusChange, "done");
  // Each new task starts with what Gold has already reached, even beyond the target, as with 11 of
  // 10. The hire in Ruby is left out, so task 5 starts at 1.
  for (const char* expected : {"2===10", "3===11", "4===12", "5===1"}) {
    Tasks().CompleteTask();
    EXPECT_EQ(Saved(kKey), expected);
  }
  EXPECT_THAT(Raised(), IsEmpty());

  Restart();
  EXPECT_EQ(Tasks().curTask()->targetCount(), 1);  // Not added to the saved progress.
  Tasks().CompleteTarget(TaskType::Manager, 2, 1);
  Tasks().CompleteTask();
  EXPECT_EQ(Store().getIntegerForKey("LastTaskID"), 5);
  Restart();
  // With the chain finished, both calls must do nothing.
  Tasks().CompleteTarget(TaskType::Dial, 0, 3);
  Tasks().CompleteTask();
  EXPECT_EQ(Saved(kKey), "0===0");
  EXPECT_FALSE(RecentLogContains(kKey));
}

TEST_F(TaskTest, DamageEndsTheChainOnlyWhenTheTaskIsUnknown) {
  Start();
  // An unreadable progress costs just the progress. A record with the wrong number of fields ends
  // the chain although it names task 7.
  for (const auto& [stored, expected] :
       {std::pair{"7===many", "7===0"}, {"99===1", "0===0"}, {"7===1===1", "0===0"}, {"7", "0===0"}}) {
    SCOPED_TRACE(stored);
    ClearRecentLog();
    Store().setStringForKey(kKey, stored);
    Tasks().LoadDataMgr();
    EXPECT_TRUE(RecentLogContains(kKey));
    EXPECT_EQ(Saved(kKey), expected);
  }
}

}  // namespace
}  // namespace lw::test
