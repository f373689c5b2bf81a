/*
 * Buys, grants and uses boosts over a small table and checks their effect, their remaining time
 * and their limits. A boost first goes into the inventory; using it takes one out and starts its
 * time, which runs down by ticks and also while the game is closed. The boost from ads has a time
 * and a saved key of its own. Inventory and running boosts are saved as pairs, an id with a count
 * or with the seconds left.
 */
#include "data/state/boost_mgr.h"

#include "data/state/achievement_mgr.h"
#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BoostTest : public KeeperFixture {
 protected:
  // These are the ids of the table's rows. The first two share the multiple 2 and differ in
  // duration, and the last two carry the limits: two a day and one for good.
  static constexpr int kDouble = 1, kLongDouble = 2, kTriple = 3, kTwiceADay = 4, kOnceEver = 5;

  BoostTest() {
    UseTable("boost",
             "Id,Boost,DiamonCost,Duration,Limit,LimitTimes\n"
             "1,2,10,10,0,0\n2,2,10,100,0,0\n3,3,10,10,0,0\n4,5,0,60,1,2\n5,10,99,60,2,1\n");
  }

  static BoostMgr& Boosts() { return ZGameDataMgr::_boostMgr(); }

  // Granting the boost avoids paying for it. The assertion leaves this helper only, so a test that
  // calls it runs on after a failure.
  static void Launch(int id) {
    Boosts().RewardBoostItem(id);
    ASSERT_TRUE(Boosts().UseBoostItem(id));
  }
};

// Running multiples are added and not multiplied: 2 + 2 from the ad = 4, and 3 more make 7. With
// nothing running the effect is a neutral 1, while the largest multiple is 0.
TEST_F(BoostTest, MultiplesAddUp) {
  Start();
  EXPECT_EQ(Boosts().GetBoostEffect(), 1);
  EXPECT_EQ(Boosts().GetMaxMultiples(), 0);
  Launch(kDouble);
  Boosts().WatchAdBoost();
  EXPECT_EQ(Boosts().GetBoostEffect(), 4);
  EXPECT_EQ(Boosts().GetMaxMultiples(), 2);
  Launch(kTriple);
  EXPECT_EQ(Boosts().GetBoostEffect(), 7);
  EXPECT_EQ(Boosts().GetMaxMultiples(), 3);
}

TEST_F(BoostTest, ARunningMultipleIsLengthenedAndNotStartedAgain) {
  Start();
  Watch(Boosts().useBoost, "use");
  Launch(kDouble);
  Launch(kLongDouble);
  EXPECT_THAT(Raised(), ElementsAre("use"));
  // The second boost has the same multiple, so its 100 seconds join the 10 of the running one
  // under the first id. That raises no second event, but it still counts as a use for the
  // achievement.
  EXPECT_EQ(Saved("Player_Boost_Using_Key"), "1===110");
  EXPECT_EQ(ZGameDataMgr::_achievementMgr().GetAchievementItem(AchievementType::BOOST_USE)->completed,
            BigNumber(2));
}

TEST_F(BoostTest, TheRecordHandedToAViewFollowsTheInventory) {
  Start();
  std::shared_ptr<BoostItem> shown;
  const auto subscription =
      Boosts().buyBoost.Subscribe([&](const std::shared_ptr<BoostItem>& b) { shown = b; });
  ASSERT_TRUE(Boosts().BuyBoostItem(kDouble));
  Boosts().RewardBoostItem(kDouble);
  // The view holds the record itself and not a snapshot, so its count follows later grants and
  // uses, down to 0.
  EXPECT_EQ(shown->count, 2);
  EXPECT_TRUE(Boosts().UseBoostItem(kDouble));
  EXPECT_TRUE(Boosts().UseBoostItem(kDouble));
  EXPECT_EQ(shown->count, 0);
  EXPECT_FALSE(Boosts().UseBoostItem(kDouble));

  // An id that the table lacks is ignored when granted and refused when bought. The used-up boost
  // is no longer listed either.
  Boosts().RewardBoostItem(99);
  EXPECT_FALSE(Boosts().BuyBoostItem(99));
  EXPECT_THAT(Boosts().boostItems(), IsEmpty());
}

TEST_F(BoostTest, BoostsThatEndTogetherAreAnnouncedOnce) {
  Start();
  Launch(kDouble);
  Launch(kTriple);
  Watch(Boosts().removeBoost, "remove");
  // Both boosts last 10 seconds. After 9 they still give 2 + 3, the tenth tick ends them with one
  // event, and the tick after that must stay silent.
  Tick(9);
  EXPECT_EQ(Boosts().GetBoostEffect(), 5);
  Tick();
  EXPECT_THAT(Boosts().boostsUsing(), IsEmpty());
  Tick();
  EXPECT_THAT(Raised(), ElementsAre("remove"));
}

TEST_F(BoostTest, TheAdBoostIsCappedAndRunsOut) {
  // So close to the cap of 115200 seconds, one more ad fills the time up to the cap and no
  // further.
  Store().setStringForKey("Player_AD_Boost_Key", "110000");
  Start();
  Boosts().WatchAdBoost();
  EXPECT_EQ(Saved("Player_AD_Boost_Key"), "115200");
  // This leaves 2 of the 115200 seconds. The first tick keeps the effect, the second ends it, and
  // the third must not announce the end again.
  Restart(115198);
  Watch(Boosts().removeBoost, "remove");
  Tick();
  EXPECT_EQ(Boosts().GetBoostEffect(), 2);
  Tick(2);
  EXPECT_EQ(Boosts().GetBoostEffect(), 1);
  EXPECT_THAT(Raised(), ElementsAre("remove"));
}

TEST_F(BoostTest, TimeAwayCountsButAClockSetBackGivesNothing) {
  Start();
  Launch(kLongDouble);
  Launch(kTriple);
  // Going back in time must neither lengthen the boosts nor use them up, so both keep their full
  // durations.
  Restart(-500);
  EXPECT_EQ(Saved("Player_Boost_Using_Key"), "2===100===3===10");
  // The 10 seconds of the triple have run out. Of the 100, whole seconds are taken: 100 - 30 = 70,
  // and the tick below makes it 69.
  Restart(30.5);
  EXPECT_EQ(Boosts().GetBoostEffect(), 2);
  // The subscription comes after the restart, so this checks that a boost which ended while the
  // game was closed is announced at the first tick.
  Watch(Boosts().removeBoost, "remove");
  Tick();
  EXPECT_THAT(Raised(), ElementsAre("remove"));
  EXPECT_EQ(Saved("Player_Boost_Using_Key"), "2===69");
}

TEST_F(BoostTest, ADailyLimitEndsWithAStartOnAnotherDay) {
  Start();
  EXPECT_TRUE(Boosts().BuyBoostItem(kTwiceADay));
  EXPECT_TRUE(Boosts().BuyBoostItem(kTwiceADay));
  EXPECT_FALSE(Boosts().BuyBoostItem(kTwiceADay));
  EXPECT_EQ(Saved("Player_Boost_Buy_Key"), "4===2===2026-01-15 12:00:00");
  Restart(3600);
  EXPECT_FALSE(Boosts().IsCanBuyCountEnough(kTwiceADay));
  // Midnight passing while the game runs does not lift the limit; the start below does. The boosts
  // bought the day before stay in the inventory.
  Clock().Advance(kDay);
  EXPECT_FALSE(Boosts().IsCanBuyCountEnough(kTwiceADay));
  Restart();
  EXPECT_TRUE(Boosts().IsCanBuyCountEnough(kTwiceADay));
  EXPECT_EQ(Boosts().GetBuyCount(kTwiceADay), 0);
  EXPECT_EQ(Saved("Player_Boosts_Key"), "4===2");
}

TEST_F(BoostTest, ALifetimeLimitIsWrittenAtOnceAndNeverEnds) {
  Start();
  EXPECT_TRUE(Boosts().BuyBoostItem(kOnceEver));
  // The count is read without saving first, so the purchase itself has to write it. It also has a
  // key of its own, apart from the daily counts.
  EXPECT_EQ(Store().getIntegerForKey("Boost5"), 1);
  Restart(400.0 * kDay);
  EXPECT_FALSE(Boosts().BuyBoostItem(kOnceEver));
}

TEST_F(BoostTest, DamagedRecordsAreSkipped) {
  // In pairs: 99 is in no row, 1===2 is good, x is no count, 0 is none at all, 1===3 repeats an
  // id, and the last 4 has no partner. The first entry for an id wins.
  Store().setStringForKey("Player_Boosts_Key", "99===1===1===2===2===x===3===0===1===3===4");
  // Boost 2 is dropped although its pair is well formed: it has the same multiple as boost 1, and
  // only one boost of a multiple can be running. The unknown 99 goes as well.
  Store().setStringForKey("Player_Boost_Using_Key", "1===5===2===7===99===1===3===8");
  Store().setStringForKey("Player_AD_Boost_Key", "soon");
  Store().setStringForKey("Player_Boost_Buy_Key", "4===2===last Tuesday");
  Start();
  EXPECT_EQ(Saved("Player_Boosts_Key"), "1===2");  // Its repetition is damage, not more boosts.
  EXPECT_TRUE(RecentLogContains("1===3"));
  EXPECT_EQ(Saved("Player_Boost_Using_Key"), "1===5===3===8");
  EXPECT_EQ(Saved("Player_AD_Boost_Key"), "0");
  EXPECT_TRUE(Boosts().IsCanBuyCountEnough(kTwiceADay));

  // No number of ads can give more than the cap.
  for (const auto& [stored, expected] : {std::pair{"115201", "0"}, {"115200", "115200"}, {"-5", "0"}}) {
    SCOPED_TRACE(stored);
    // A value past the cap is treated as damage and becomes 0 instead of being cut to the cap,
    // while the cap itself is still valid.
    Store().setStringForKey("Player_AD_Boost_Key", stored);
    Start();
    EXPECT_EQ(Saved("Player_AD_Boost_Key"), expected);
  }
}

}  // namespace
}  // namespace lw::test
