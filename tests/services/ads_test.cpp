/*
 * Tests how the ad manager deals with rewarded videos, interstitials, banners, vibration and
 * ratings, against the local mediation service. A view asks for a video and names a listener,
 * which is called when the video has been watched, provided that the view still exists. Saved
 * counters and the attribution events in the log serve as evidence beside the screen. Several
 * tests change the service's switches first, so that loads fail or no video is available.
 */
#include "data/state/achievement_mgr.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "support/services_game.h"

namespace lw {
namespace {

using test::AttributionEvents;
using testing::ElementsAre;
using FullScreen = sdk::LocalAdMediation::FullScreen;

struct Sponsor : Component {
  // Counts completed videos only, so a skipped one leaves paid unchanged whether or not the
  // listener is called.
  void Pay(AdFinishState state) { paid += state == AdFinishState::ADState_RewardedAdCompleted ? 1 : 0; }
  int paid = 0;
};

class AdsTest : public test::ServicesGame {
 protected:
  Sponsor& AddSponsor() { return game.stage().AddRoot("sponsor").Add<Sponsor>(); }
  static void Ask(Sponsor& sponsor) { Manager().WatchAd("Test", sponsor, &Sponsor::Pay); }
  static sdk::LocalAdMediation& Service() { return sdk::Local().mediation; }
};

TEST_F(AdsTest, AWatchedVideoPaysOnceAndASkippedOneNothing) {
  Sponsor& sponsor = AddSponsor();
  ClearRecentLog();
  Ask(sponsor);
  game.Wait(2.5);
  EXPECT_EQ(game.TextOf("rewardedAd/remaining"), "Reward in 1s");
  // While the video runs, the skip button is the only thing on the whole screen that can be
  // tapped. The game beneath must not react.
  for (const ScreenItem& item : game.Screen())
    EXPECT_EQ(item.tap.has_value(), item.path.ends_with("btnSkipAd"));
  test::SkipAd(game);
  game.Wait(5);
  EXPECT_EQ(sponsor.paid, 0);

  Ask(sponsor);
  test::WatchAd(game);
  EXPECT_EQ(sponsor.paid, 1);
  // Waits on to catch a reward that arrives a second time.
  game.Wait(5);
  EXPECT_EQ(sponsor.paid, 1);
  EXPECT_FALSE(game.Shows("rewardedAd"));
  // Two videos were started and one was watched to its end, so the skipped one leaves no
  // completion event.
  EXPECT_THAT(AttributionEvents(),
              ElementsAre("LoadRewardedAd LoadRewardedAd=1", "LoadRewardedAd LoadRewardedAd=1",
                          "RewardedAdCompleted RewardedAdCompleted=1"));
}

TEST_F(AdsTest, TheListenerRunsAfterTheGamesOwnReactionsAndBeforeTheTracking) {
  const auto watched = ZGameDataMgr::_achievementMgr().GetAchievementItem(AchievementType::WATCH_ADS);
  bool called = false;
  // A value to be cleared: the listener must already find it at 0.
  Prefs().SetInt("Player_Offline_Sec1", 500);
  Manager().WatchAd("Test", AddSponsor(), [&] {
    called = true;
    EXPECT_EQ(Prefs().GetInt("Player_Offline_Sec1"), 0);
    EXPECT_EQ(watched->completed, BigNumber(1));
    // Still 0 here and 1 after the video, which places the tracking behind the listener.
    EXPECT_EQ(Prefs().GetInt("WatchAD_Count"), 0);
  });
  test::WatchAd(game);
  // Without this the test would pass if the listener, and the checks inside it, never ran.
  EXPECT_TRUE(called);
  EXPECT_EQ(Prefs().GetInt("WatchAD_Count"), 1);
}

TEST_F(AdsTest, OnlyTheLastViewToAskIsPaidAndOnlyWhileItLives) {
  Sponsor &first = AddSponsor(), &second = AddSponsor();
  Service().videosAvailable = false;
  ClearRecentLog();
  // No video is available, so this request shows nothing. It must not be paid later by the video
  // that the second view asks for.
  Ask(first);
  game.Wait(5);
  EXPECT_THAT(AttributionEvents(), ElementsAre());

  Service().videosAvailable = true;
  Ask(second);
  test::WatchAd(game);
  EXPECT_EQ(first.paid, 0);
  EXPECT_EQ(second.paid, 1);

  Manager().WatchAd("Test", first, [] { ADD_FAILURE() << "Its scene is gone"; });
  game.stage().LoadScene("Mine1");
  test::WatchAd(game);
  // The second video counts as watched although its listener's view went away with the scene.
  EXPECT_EQ(Prefs().GetInt("WatchAD_Count"), 2);
}

TEST_F(AdsTest, InterstitialsComeByChanceAndOnlyAfterTheTutorial) {
  const auto shownOf200 = [&] {
    int shown = 0;
    for (int closing = 0; closing < 200; ++closing) {
      Manager().ShowInterstitialAdProb2();
      // Chance decided against an ad this time, so there is nothing to close.
      if (Service().showing() == FullScreen::None) continue;
      ++shown;
      game.Tap("btnCloseAd");
      game.Wait(0.1);
    }
    return shown;
  };
  // About 30 in 100 closings bring an ad. The wide margin allows for the spread of 200 random
  // draws.
  EXPECT_NEAR(shownOf200(), 60, 20);
  Prefs().SetInt("player_guide", 0);
  EXPECT_EQ(shownOf200(), 0);
}

TEST_F(AdsTest, FailedLoadsAreRetriedAndTheBannerShowsOnlyWhenAsked) {
  game.Reopen();
  // Set between Reopen and Start, so that the very first loads fail.
  Service().loadsFail = true;
  game.Start();
  game.Wait(1);
  Manager().ShowInterstitialAd();
  Manager().ShowBannerAd();
  EXPECT_FALSE(game.Shows("interstitialAd") || game.Shows("bannerAd"));

  Service().loadsFail = false;
  game.Wait(0.1);
  EXPECT_TRUE(Service().IsInterstitialReady());
  // The banner asked for during the failure does not turn up by itself once loading works; it has
  // to be asked for again.
  EXPECT_FALSE(game.Shows("bannerAd"));
  Manager().ShowBannerAd();
  Manager().ShowBannerAd();
  EXPECT_TRUE(game.Shows("bannerAd"));
  // Requests are not counted: one call hides the banner after two calls to show it.
  Manager().HideBannerAd();
  EXPECT_FALSE(game.Shows("bannerAd"));
}

TEST_F(AdsTest, AViewCanStillHideItsBannerWhileTheGameQuitsUnderAVideo) {
  struct BannerView : Sponsor {
    void OnEnable() override { Manager().ShowBannerAd(); }
    // Runs while the game shuts down, so the manager must still be reachable at that point.
    void OnDisable() override { Manager().HideBannerAd(); }
  };
  Ask(game.stage().AddRoot("view").Add<BannerView>());
  game.Wait(1);
  EXPECT_NO_THROW(game.Restart());
  EXPECT_FALSE(game.Shows("rewardedAd") || game.Shows("bannerAd"));
  EXPECT_EQ(Prefs().GetInt("WatchAD_Count"), 0);
}

TEST_F(AdsTest, PassesOnThePauseVibratesAndStopsAskingForARating) {
  game.Pause();
  EXPECT_TRUE(Service().paused());
  game.Resume();
  EXPECT_FALSE(Service().paused());

  for (const auto strength :
       {VibrationStrength::Light, VibrationStrength::Medium, VibrationStrength::Heavy}) {
    Device().vibrations = 0;
    Manager().PlayVibro(strength);
    game.Wait(2);
    EXPECT_EQ(Device().vibrations, static_cast<int>(strength) + 1);
  }
  // Refusing comes first because it leaves further requests possible, while rating ends them.
  for (const auto choice : {sdk::RatingAction::Refuse, sdk::RatingAction::Rate}) {
    sdk::Local().rating.choice = choice;
    Manager().RequestRating();
    game.Step();
    EXPECT_EQ(sdk::Local().rating.CanRequest(), choice != sdk::RatingAction::Rate);
  }
}

TEST_F(AdsTest, NoKeyReachesTheLog) {
  const std::string log = ReadFile(DataDir() / "lodeworks.log").value();
  // Proves that the services did write to this log, without which the search for keys would mean
  // little.
  EXPECT_THAT(log, testing::HasSubstr("Channel attribution connected"));
  for (const char* key : {"mediation_app_key", "attribution_dev_key", "channel_api_key"}) {
    EXPECT_EQ(log.find(AppSettings().GetString(key)), log.npos) << key;
  }
}

}  // namespace
}  // namespace lw
