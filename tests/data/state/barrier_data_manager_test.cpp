/*
 * Runs the barriers of the mines through payment, countdown, chest and next barrier, with time
 * passing by ticks, by restarts and by a reload. A countdown starts when the state is changed to
 * Unlocking, and the tick that ends it grants a free chest and turns the same object into the next
 * barrier. The saved text has four fields to a mine: the mine, the barrier's id, the seconds left
 * and the state.
 */
#include "data/state/barrier_data_manager.h"

#include "data/state/chest_data_mgr.h"
#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BarrierTest : public KeeperFixture {
 protected:
  BarrierTest() { UseTable("blockUnlockCost", "id,index,cost,units,time\n1,5,4,2,10\n2,10,1.5,3,600\n"); }

  static std::shared_ptr<BarrierItem> Barrier(MineType mine = MineType::Gold) {
    return ZGameDataMgr::_barrierMgr().GetBarrierInfo(mine);
  }
  static int FreeChests() { return ZGameDataMgr::_chestDataMgr().GetOwnCount(ChestType::Free); }
};

TEST_F(BarrierTest, ThePaidCountdownEndsInAChestAndTheNextBarrier) {
  Start();
  const auto barrier = Barrier();
  std::vector<BarrierStatus> states;
  const auto subscription = barrier->handler.Subscribe([&](BarrierStatus s) { states.push_back(s); });
  Tick(20);  // Not paid yet.
  barrier->ChangeState(BarrierStatus::Unlocking);
  Tick(9);
  EXPECT_EQ(FreeChests(), 0);
  Tick();
  EXPECT_EQ(FreeChests(), 1);
  EXPECT_EQ(Saved("barrier_info"), "1===2===600===0");
  // The pointer was taken before the change and now shows the second row, so a holder need not
  // fetch the barrier again.
  EXPECT_EQ(barrier->index, 10);
  EXPECT_EQ(barrier->barrierCost, BigNumber(1.5, 3));

  barrier->ChangeState(BarrierStatus::Unlocking);
  // Taking 1800 seconds from 600 leaves 0 and not a negative time. The barrier stays in state 1
  // until the next tick finishes it.
  barrier->ReduceSec(1800);
  EXPECT_EQ(Saved("barrier_info"), "1===2===0===1");
  Tick();
  EXPECT_THAT(states, ElementsAre(BarrierStatus::Unlocking, BarrierStatus::Finish, BarrierStatus::Unlocking,
                                  BarrierStatus::Finish));
}

TEST_F(BarrierTest, ACountdownThatEndsUnseenGrantsItsChestExactlyOnce) {
  // Mine 1 has 10 seconds left on its first barrier, and mine 3 has 300 left on the last one. Both
  // end during the 1000 seconds away.
  Store().setStringForKey("barrier_info", "1===1===10===1===3===2===300===1");
  Start();
  Restart(1000);
  // This start comes before a tick could grant the chests, so the finished countdowns must survive
  // another save. The later absence of 1000 seconds must then add nothing to the two chests.
  Restart();  // Left again before the first tick.
  Tick(3);
  EXPECT_EQ(FreeChests(), 2);
  Restart(1000);
  Tick(3);
  EXPECT_EQ(FreeChests(), 2);
  EXPECT_EQ(Barrier(MineType::Gold)->state, BarrierStatus::Locked);
  EXPECT_EQ(Barrier(MineType::Ruby)->state, BarrierStatus::Finish);  // The last one, for good.
}

TEST_F(BarrierTest, AResumeCatchesUpInTheSameRecord) {
  Store().setStringForKey("barrier_info", "1===2===540===1===2===2===600===0");
  Start();
  const auto barrier = Barrier();
  Watch(barrier->handler, "state");
  ZGameDataMgr::SaveData();
  Clock().Advance(100);
  ZGameDataMgr::reloadData();
  // The pointer from before the reload shows 540 - 100 = 440, so the reload updates the record in
  // place. The locked barrier keeps its 600, and no change of state is announced.
  EXPECT_EQ(barrier->timeSecond, 440);
  EXPECT_EQ(Barrier(MineType::Diamond)->timeSecond, 600);
  EXPECT_THAT(Raised(), IsEmpty());
}

TEST_F(BarrierTest, APrestigeStartsOverFromTheFirstBarrier) {
  // One second is left, so the tick after the prestige would grant a chest if the old countdown
  // were still running.
  Store().setStringForKey("barrier_info", "1===2===1===1");
  Start();
  ZGameDataMgr::_barrierMgr().PrestigeSuccess(MineType::Gold);
  Tick();
  EXPECT_EQ(FreeChests(), 0);
  EXPECT_EQ(Barrier()->id, 1);
  EXPECT_EQ(Saved("barrier_info"), "1===1===10===0");
}

TEST_F(BarrierTest, DamagedRecordsAreSkipped) {
  // In groups of four: mine 9, barrier 7 and state 3 do not exist, 3===2===5===1 is good, the next
  // group repeats mine 3, and the last one breaks off after two fields.
  Store().setStringForKey(
      "barrier_info",
      "9===1===5===1===1===7===5===1===2===1===5===3===3===2===5===1===3===1===1===0===4===1");
  Start();
  EXPECT_EQ(Saved("barrier_info"), "3===2===5===1");
}

TEST_F(BarrierTest, WithoutTheTableThereAreNoBarriers) {
  Assets().Hide("Config/blockUnlockCost.csv");
  Start();
  // A missing table does not stop the start. Callers get a null barrier instead and have to check
  // for it.
  EXPECT_EQ(Barrier(), nullptr);
  Tick();
  EXPECT_EQ(Saved("barrier_info"), "");
}

}  // namespace
}  // namespace lw::test
