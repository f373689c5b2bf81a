/*
 * Adds progress to chains of achievements, claims their tiers and reads the saved records back,
 * over a small table of two chains. CompleteAchievement adds to the current tier of a chain, and
 * NextAchievement claims that tier and moves the caller's pointer to the following one. The saved
 * text has four fields to a chain: the tier's id, the progress as a figure with its unit, and the
 * state.
 */
#include "data/state/achievement_mgr.h"

#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

constexpr AchievementType kUpgrades = AchievementType::UPDATE_ALL;
constexpr AchievementType kCoins = AchievementType::GOLD_COLLECT;

class AchievementTest : public KeeperFixture {
 protected:
  AchievementTest() {
    // Rows 1 to 3 form one chain with the targets 10, 59 and 100, and row 4 is a chain of its own.
    // Row 5 has a condition that can't be read, and no record appears for it.
    UseTable("achievement",
             "id,condition,rewardCount,needAds,PrizeID\n"
             "1,101=10,5,0,0\n2,101=59,10,1,0\n3,101=100,20,0,0\n4,108=1500,5,0,0\n5,unfinished,,,\n");
  }

  static AchievementMgr& Achievements() { return ZGameDataMgr::_achievementMgr(); }
};

TEST_F(AchievementTest, ProgressCarriesOverFromTierToTier) {
  Start();
  Achievements().CompleteAchievement(kUpgrades, 9);
  Achievements().CompleteAchievement(AchievementType::WATCH_ADS, 1);  // The table has no such chain.
  EXPECT_FALSE(Achievements().HaveAchievementComplete());
  // The total of 9 + 50 = 59 meets the first target and exactly meets the second, so the second
  // tier is complete as soon as it is reached.
  Achievements().CompleteAchievement(kUpgrades, 50);
  EXPECT_TRUE(Achievements().HaveAchievementComplete());

  auto tier = Achievements().GetAchievementItem(kUpgrades);
  Achievements().NextAchievement(tier);
  EXPECT_TRUE(tier->needAd());
  EXPECT_EQ(tier->state, AchievementState::COMPLETED);
  Achievements().NextAchievement(tier);
  EXPECT_EQ(tier, Achievements().GetAchievementItem(kUpgrades));
  Restart();
  EXPECT_EQ(Saved("achievement_info"), "3===59===1===1===4===0===1===1===");
  EXPECT_FALSE(RecentLogContains("achievement_info"));
}

TEST_F(AchievementTest, TheLastTierStaysClaimed) {
  Start();
  Achievements().CompleteAchievement(kUpgrades, 100);
  auto tier = Achievements().GetAchievementItem(kUpgrades);
  // The first two claims move on to row 3, and the third claims row 3 itself, which has no
  // successor.
  for (int i = 0; i < 3; ++i) Achievements().NextAchievement(tier);
  EXPECT_EQ(tier->id(), 3);  // Row 4 follows, but in another chain.
  Restart();
  Achievements().CompleteAchievement(kUpgrades, 1);
  EXPECT_FALSE(Achievements().HaveAchievementComplete());

  Achievements().ResetAchievementData();
  // The store is read without saving first, so the reset has to write its result by itself.
  EXPECT_EQ(Store().getStringForKey("achievement_info"), "1===0===1===1===4===0===1===1===");
}

TEST_F(AchievementTest, ClaimingATierTwiceDoesNotUseUpTheNext) {
  Start();
  Achievements().CompleteAchievement(kUpgrades, 60);
  auto tier = Achievements().GetAchievementItem(kUpgrades);
  // The copy keeps pointing to row 1 while tier moves on to row 2. Claiming through it must not
  // claim row 2, which is complete as well, since 60 is above 59.
  auto stale = tier;
  Achievements().NextAchievement(tier);
  Achievements().NextAchievement(stale);
  EXPECT_EQ(tier, Achievements().GetAchievementItem(kUpgrades));
  EXPECT_EQ(tier->state, AchievementState::COMPLETED);
}

TEST_F(AchievementTest, DamagedRecordsAreSkipped) {
  // In groups of four: 77 is in no row, 9 is no state, 4 is good with 1250 coins, and the second 4
  // is a repetition. The 250 added below bring the good one to 1500, its target, hence 1.5 in unit
  // 2 and state 2.
  Store().setStringForKey("achievement_info",
                          "77===1===1===1===2===1===1===9===4===1.25===2===1===4===0===1===1===");
  Start();
  EXPECT_TRUE(RecentLogContains("数据错误77"));
  Achievements().CompleteAchievement(kCoins, BigNumber(250));
  EXPECT_EQ(Saved("achievement_info"), "4===1.5===2===2===");
}

}  // namespace
}  // namespace lw::test
