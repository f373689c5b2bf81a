// What a flush in the midst of play leaves behind when the process dies right after it.
#include "data/state/achievement_mgr.h"
#include "services/event_track_center.h"
#include "support/mine_fixture.h"

#include "support/durations.h"

namespace lw::test {
namespace {

// Each test flushes in the middle of play, kills the game without quitting and launches it again,
// so that only what the flush stored can be seen.
class MidPlayFlush : public MineFixture {
 protected:
  static constexpr AchievementType kAchievement = AchievementType::UPDATE_ALL;

  static int Tier() { return ZGameDataMgr::_achievementMgr().GetAchievementItem(kAchievement)->id(); }

  // The claim goes into the store at once, the diamonds only with the next save.
  void ExpectAClaimToKeepItsReward(const std::function<void()>& flush) {
    // The claim and the diamonds both change before the flush. If the flush stored only one of
    // them, the tier would have moved on while the wallet was short.
    auto tier = ZGameDataMgr::_achievementMgr().GetAchievementItem(kAchievement);
    ZGameDataMgr::_achievementMgr().NextAchievement(tier);
    Wallet().PlusGameMoney(1000);
    const int claimed = Tier();
    const int diamonds = Wallet().gameMoney();
    flush();
    game.Kill();
    Launch();
    EXPECT_EQ(Tier(), claimed);
    EXPECT_GE(Wallet().gameMoney(), diamonds);
  }
};

TEST_F(MidPlayFlush, ForAnOfferHoldsTheWholeGame) {
  ExpectAClaimToKeepItsReward([this] {
    for (const char* button : {"btnDiamonds", "btnOfferWall", "btnCompleteOffer"}) Press(button);
  });
}

TEST_F(MidPlayFlush, ForADeepLinkHoldsTheWholeGame) {
  ExpectAClaimToKeepItsReward([this] {
    game.Find<EventTrackCenter>().DeferredDeeplinkCallback({{"ad_network", "friends"}});
  });
}

TEST_F(MidPlayFlush, ForANewShaftHoldsItsPriceAndStartsTheTimeAway) {
  for (const int station : {kShaft1, kElevator, kWarehouse}) Staff(station);
  SetCoins(1e6);
  Restart();
  // Five hours pass before the purchase and one after the kill. If the purchase did not restart
  // the time away, about six hours would count as offline instead of one.
  game.Clock(5 * kHour);
  game.Tap("lockShaft/unlockBtn");
  // Read after the purchase, so the price is already taken off.
  const double coins = Coins();
  ASSERT_LT(coins, 1e6);

  game.Kill(kHour);
  Launch();
  EXPECT_EQ(ZGameDataMgr::_mineDataMgr().GetShaftCount(kMine), 2);
  EXPECT_NEAR(Coins(), coins, 10);
  EXPECT_NEAR(ZGameDataMgr::GetOfflineSecTime(kMine), kHour, 5) << "the hours of play are not paid again";
}

}  // namespace
}  // namespace lw::test
