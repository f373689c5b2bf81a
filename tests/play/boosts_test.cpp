/*
 * Plays through the boost windows as a player does, pressing named buttons, and compares the texts
 * on screen with the stored diamonds, boosts and multiplier. Buying puts a boost in store, and
 * only its use changes the income. Several tests restart the game, with or without time passing,
 * to check that purchases, running boosts and limits survive or expire. Ads are either skipped or
 * watched, and the reward for a watched one is sent twice to check that it counts once.
 */
#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "support/station_fixture.h"

#include "support/durations.h"

namespace lw::test {
namespace {

class BoostsPlay : public StationFixture {
 protected:
  static float Multiplier() { return ZGameDataMgr::GetBuffValue(kMine); }
  static int AdSeconds() { return Boosts().adBoost().lastForSecond; }

  // In the open shop.
  void BuyBoost(int id, int times = 1) {
    Pick("boost" + std::to_string(id) + "/btnBuy");
    for (int bought = 0; bought < times; ++bought) Press("confirmBtn");
    Press("confirmWin/btnClose");
  }
};

TEST_F(BoostsPlay, ABoughtBoostDoublesTheIncomeAcrossRestartsUntilItRunsOut) {
  const float plain = Multiplier();
  Press("btnShop");
  Press("boost500/btnBuy");
  EXPECT_EQ(game.TextOf("confirmWin/valueText"), "25?");
  Press("confirmBtn");
  EXPECT_EQ(Diamonds(), 75);
  EXPECT_EQ(Multiplier(), plain);

  Restart();
  Press("btnBoosts");
  Press("owned500/btnUse");
  EXPECT_EQ(Multiplier(), 2 * plain);
  EXPECT_TRUE(game.Shows("noneOwned"));
  EXPECT_FALSE(game.Shows("noneRunning"));

  // The boost lasts an hour and ten seconds of it are left. The waits of 1 and 10 seconds below
  // carry the game past its end.
  Restart(kHour - 10);
  EXPECT_EQ(Diamonds(), 75);
  EXPECT_EQ(Multiplier(), 2 * plain);
  Press("btnBoosts");
  const std::string countdown = game.TextOf("running2/duration");
  game.Wait(1);
  EXPECT_NE(game.TextOf("running2/duration"), countdown);
  game.Wait(10);
  EXPECT_EQ(Multiplier(), plain);
  EXPECT_FALSE(game.Shows("running2"));
  EXPECT_TRUE(game.Shows("noneRunning"));
}

TEST_F(BoostsPlay, TheTopBarShowsTheHigherIncomeAtOnce) {
  EmployEverywhere();
  const BigNumber plain = ViewManager::IdleIncome(kMine);
  // Four times nothing would be nothing, so the income has to be above zero for the comparison to
  // mean anything.
  ASSERT_TRUE(plain.IsBiggerThanZero());
  Boosts().RewardBoostItem(502);
  Press("btnBoosts");
  game.Tap("owned502/btnUse");
  EXPECT_EQ(game.TextOf("idleValue"), plain.Multiply(4).ToString() + "/s");
}

TEST_F(BoostsPlay, ThePanelFollowsPurchasesAndUsesWhileItIsOpen) {
  Press("btnBoosts");
  EXPECT_EQ(Views().GetFirstBoostItem(), nullptr);
  // Buys from the shop opened on top of the boosts panel. The panel stays open beneath, so its
  // rows have to follow by themselves.
  const auto fetch = [this](int times) {
    Press("btnGetBoosts");
    BuyBoost(500, times);
    Press("shopView/btnClose");
  };
  fetch(2);
  EXPECT_EQ(game.TextOf("owned500/left"), "2 left");
  Press("owned500/btnUse");
  EXPECT_EQ(game.TextOf("owned500/left"), "1 left");
  Press("owned500/btnUse");
  EXPECT_FALSE(game.Shows("owned500"));
  EXPECT_EQ(Views().GetFirstBoostItem(), nullptr);
  // Two boosts of one hour share a single row and add up their time.
  EXPECT_THAT(game.TextOf("running2/duration"), testing::StartsWith("1h 59m"));

  fetch(1);
  EXPECT_EQ(game.TextOf("owned500/left"), "1 left");
  ASSERT_NE(Views().GetFirstBoostItem(), nullptr);

  Press("boostsView/btnClose");
  EXPECT_EQ(Views().GetFirstBoostItem(), nullptr);
  Press("btnBoosts");
  // Opening the panel again must rebuild its lists, not append to them: one row each for what is
  // owned and what is running.
  EXPECT_EQ(Views().GetFirstBoostItem()->parent()->ChildCount(), 1);
  EXPECT_EQ(
      Views().boostsView->Find("frame/body/page/viewport/scrollContet/running/usingContent")->ChildCount(),
      1);
}

TEST_F(BoostsPlay, TheEndOfALongListIsReachedAndOnlyTheLargestBoostsAreReported) {
  for (int id = 500; id <= 510; ++id) Boosts().RewardBoostItem(id);
  Press("btnBoosts");
  ClearRecentLog();
  for (const int id : {510, 507, 506, 505}) Pick("owned" + std::to_string(id) + "/btnUse");
  // Effects of different boosts are added, not multiplied: the sum is 172. The log was cleared
  // after the rewards, so it holds just what these four uses reported.
  EXPECT_EQ(Boosts().GetBoostEffect(), 2 + 100 + 50 + 20);
  EXPECT_THAT(AttributionEvents(), testing::ElementsAre("use100x use100x=1", "use50x use50x=1"));
}

TEST_F(BoostsPlay, NothingIsTakenForAPurchaseThatIsRefused) {
  // One diamond less than the price of 25.
  SetDiamonds(24);
  Press("btnShop");
  Press("boost500/btnBuy");
  Press("confirmBtn");
  EXPECT_TRUE(game.ShowsText("Not enough diamonds"));
  EXPECT_FALSE(game.Shows("confirmWin"));
  EXPECT_EQ(Diamonds(), 24);
  EXPECT_EQ(OwnedBoosts(500), 0);

  SetDiamonds(300);
  BuyBoost(509, 2);
  // The second confirmation meets the limit, and only 150 of the 300 diamonds are spent.
  EXPECT_TRUE(game.ShowsText("reached the limit"));
  game.ScrollTo("boost506/btnBuy");
  EXPECT_EQ(game.TextOf("boost509/limit"), "Limit 1/1 in all");

  // This limit holds for good, so even two days later nothing is bought and the diamonds stay at
  // 150.
  Restart(2 * kDay);
  Press("btnShop");
  BuyBoost(509);
  EXPECT_EQ(Diamonds(), 150);
  EXPECT_EQ(OwnedBoosts(509), 1);
}

TEST_F(BoostsPlay, TheFreeBoostTakesAWatchedAdAndHasADailyLimit) {
  Press("btnShop");
  Press("boost508/btnBuy");
  SkipAd(game);
  EXPECT_EQ(OwnedBoosts(508), 0);

  for (int watched = 1; watched <= 3; ++watched) {
    Press("boost508/btnBuy");
    WatchAd(game);
    // The count must still equal the number of ads watched after the reward has arrived a second
    // time.
    RepeatAdReward();
    EXPECT_EQ(OwnedBoosts(508), watched);
    EXPECT_EQ(game.TextOf("boost508/limit"), "Limit " + std::to_string(watched) + "/3 a day");
  }
  Press("boost508/btnBuy");
  EXPECT_TRUE(game.ShowsText("reached the limit"));
  // At the limit no ad may start, since the player would watch it for nothing.
  EXPECT_FALSE(game.Shows("btnSkipAd"));

  Restart(kDay);
  // A new day resets the limit, while the boosts already earned stay.
  EXPECT_EQ(OwnedBoosts(508), 3);
  EXPECT_EQ(Diamonds(), 100);
  Press("btnShop");
  EXPECT_EQ(game.TextOf("boost508/limit"), "Limit 0/3 a day");
}

TEST_F(BoostsPlay, WatchedAdsFillTheAdBoostWhichThenRunsDown) {
  const float plain = Multiplier();
  Press("btnAdBoost");
  Press("AdBoost/adBtn");
  SkipAd(game);
  EXPECT_EQ(AdSeconds(), 0);
  EXPECT_FALSE(game.Shows("remainingTime"));

  for (int watched = 1; watched <= 9; ++watched) {
    Press("AdBoost/adBtn");
    WatchAd(game);
    RepeatAdReward();
    // Each ad adds 4 hours up to 32, so the eighth fills the boost and the ninth adds nothing. The
    // tolerance of a minute covers the time that passes while the windows are worked.
    EXPECT_NEAR(AdSeconds(), std::min(4 * watched, 32) * kHour, 60);
  }
  EXPECT_EQ(Multiplier(), 2 * plain);
  // A full boost is 32 hours, or one day and eight hours.
  EXPECT_THAT(game.TextOf("remainingTime"), testing::StartsWith("1d"));

  Restart(AdSeconds() - 10);
  EXPECT_EQ(Multiplier(), 2 * plain);
  Press("btnAdBoost");
  EXPECT_TRUE(game.Shows("remainingTime"));
  game.Wait(10);
  EXPECT_FALSE(game.Shows("remainingTime"));
  EXPECT_EQ(Multiplier(), plain);
}

}  // namespace
}  // namespace lw::test
