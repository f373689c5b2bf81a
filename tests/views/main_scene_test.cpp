/*
 * Plays the whole game through a driver that taps, waits, moves the clock and restarts. The
 * fixture starts the game and closes its windows, so each test begins at the bare main screen.
 * Many tests then hire managers and stay away for a while, which makes the offline offer appear,
 * and compare the coins before and after with a reward worked out separately. The others cover
 * windows, sound switches, toasts and the gold effect.
 */
#include <gmock/gmock.h>

#include "core/app_utils.h"
#include "data/state/manager_roster.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/station.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/audio.h"
#include "support/services.h"
#include "views/dialogs/setting_view.h"
#include "views/view_manager.h"

namespace lw {
namespace {

using testing::IsEmpty;

class MainScreen : public testing::Test {
 protected:
  // The preference has to be written before the game starts, so that it is already in place when
  // the first scene loads.
  MainScreen() {
    Prefs().SetInt("player_guide", 1);
    game.Start();
    CloseWindows();
  }

  ViewManager& Views() { return game.Find<ViewManager>(); }
  void CloseWindows() {
    // Goes through the parent of the settings window, so its sibling windows are closed along with
    // it.
    for (const auto& window : Views().settingView->parent()->children()) window->SetActive(false);
  }
  static double Coins() { return ZGameDataMgr::_warehouseDataMgr().gameCoin().ToDouble(); }

  // Returns what that time away is worth.
  double LeaveAManagedMine(double seconds, double secondsThatCount) {
    // A manager of each of the three types is hired, because a mine without managers earns nothing
    // while the player is away.
    for (const EManagerType type : {EManagerType::Shaft, EManagerType::Elevator, EManagerType::Warehouse}) {
      const int index = Station::Find(MineType::Gold, type, 100000)->index();
      ZGameDataMgr::Managers(type).AddNewHireManager(MineType::Gold, false, index);
    }
    game.Restart(seconds);
    game.Wait(0.5);
    // The total extraction is taken as the yield of ten seconds, so an hour is worth 360 times
    // that amount. The caller passes the seconds that count separately, since they may be fewer
    // than the seconds away.
    return ZGameDataMgr::GetTotalExtraction(MineType::Gold).ToDouble() * secondsThatCount / 10;
  }

  test::GameDriver game;
};

TEST_F(MainScreen, OfflineEarningsStopAtThreeDaysAndADoubleTapPaysOnce) {
  // Of the 100 hours away 72 count, which makes 259200 / 10 = 25920 extractions.
  const double reward = LeaveAManagedMine(100 * 3600, 72 * 3600);
  const double before = Coins();
  const auto items = game.Screen();
  // The position is looked up once, because the second tap must land on the same spot after the
  // button can no longer be tapped.
  const Vec2 button =
      *std::ranges::find_if(items, [](const auto& item) { return item.path.ends_with("btnCollect"); })->tap;
  game.Tap(button);
  EXPECT_FALSE(game.CanTap("btnCollect"));
  game.Tap(button);
  EXPECT_NEAR(Coins() - before, reward, reward * 1e-6);

  // The offer must not come back after a restart with no time away, or the same reward could be
  // collected again.
  game.Restart();
  EXPECT_FALSE(game.Shows("offlineView"));
}

TEST_F(MainScreen, AWatchedAdDoublesOfflineEarningsAndASkippedOnePaysNothing) {
  // This is under 28 hours, well below the limit of three days, so all of it counts.
  const double reward = LeaveAManagedMine(1e5, 1e5);
  const double before = Coins();
  game.Tap("offlineView/adBtn");
  test::SkipAd(game);
  EXPECT_NEAR(Coins(), before, reward * 0.01);
  game.TapWhenReady("offlineView/adBtn");
  test::WatchAd(game);
  // The starting balance is the one from before the skipped ad, so this also shows that the skip
  // added nothing to the doubled reward.
  EXPECT_NEAR(Coins() - before, 2 * reward, reward * 0.01);
  EXPECT_FALSE(game.Shows("offlineView"));
}

TEST_F(MainScreen, UncollectedTimeAwayAddsUpAlsoOverAQuitWhilePaused) {
  LeaveAManagedMine(3600, 3600);
  // Closing the window leaves the first hour uncollected. The two hours that pass while paused are
  // added to it, which gives the 3h below.
  game.Tap("offlineView/btnClose");
  game.Pause();
  game.Clock(7200);
  game.Restart();
  game.Wait(0.5);
  EXPECT_THAT(game.TextOf("awayText"), testing::HasSubstr("3h"));
}

TEST_F(MainScreen, AResumeWhileTheOfferIsOpenPricesAllTheTimeAway) {
  const double hour = LeaveAManagedMine(3600, 3600);
  game.Pause();
  game.Clock(1800);
  game.Resume();
  game.Wait(0.5);
  // One hour was on offer and half an hour more passed during the pause, so the open window must
  // show 1.5 times the hourly reward.
  EXPECT_EQ(game.TextOf("offlineView/rewardText"), BigNumber(hour * 1.5).ToString());
  const double before = Coins();
  game.Tap("btnCollect");
  EXPECT_NEAR(Coins() - before, hour * 1.5, hour * 1e-6);
}

TEST_F(MainScreen, AMineGreetsWithOnePopupAndWithNoneAfterTheClockWasTampered) {
  LeaveAManagedMine(3600, 3600);
  EXPECT_TRUE(game.Shows("offlineView"));
  EXPECT_FALSE(game.Shows("sign"));
  game.Tap("btnCollect");

  for (const bool tampered : {false, true}) {
    // The scene is loaded again for each value, first untampered, when both the popup and its
    // button must show, and then tampered, when neither may.
    Prefs().SetInt("player_cheat", tampered);
    game.stage().LoadScene("Mine1");
    game.Wait(0.5);
    EXPECT_NE(game.Shows("sign"), tampered);
    EXPECT_NE(game.Shows("signBtn"), tampered);
  }
}

TEST_F(MainScreen, AnUnmanagedMineEarnsNothingOffline) {
  game.Restart(3600);
  EXPECT_FALSE(game.Shows("offlineView"));
  EXPECT_EQ(ZGameDataMgr::GetOfflineSecTime(MineType::Gold), 0);
}

TEST_F(MainScreen, AWindowOpensToFullSizeHoweverItWasInterrupted) {
  Object& window = *Views().settingView;
  // The window is switched off while opening, hidden while opening, and switched off 0.1 seconds
  // into hiding. In each case an unfinished animation could leave it at the wrong scale for the
  // next opening.
  const std::vector<std::function<void()>> interruptions{
      [&] { window.SetActive(false); },
      [&] { AppUtils::Hide(window); },
      [&] {
        AppUtils::Hide(window);
        game.Wait(0.1);
        window.SetActive(false);
      },
  };
  for (const auto& interrupt : interruptions) {
    Views().OpenSettingView();
    game.Wait(0.1);
    interrupt();
    Views().OpenSettingView();
    game.Wait(1);
    EXPECT_EQ(window.scale(), Vec3(1));
    EXPECT_TRUE(game.CanTap("soundBtnImg"));
    // The shop button lies outside the window and must not be reachable while the window is open.
    EXPECT_FALSE(game.CanTap("btnShop"));
    window.SetActive(false);
  }
}

TEST_F(MainScreen, TheSwitchesSilenceTheGameForGoodAndEitherButtonCloses) {
  EXPECT_TRUE(Speaker().IsAudible("music/mine"));
  // The rate of -1 goes with the first close button and 1 with the second, which takes chance out
  // of the test. The first pass switches off the music and the second the sounds.
  for (const auto& [chance, button] : {std::pair(-1.0F, "closebutton1"), std::pair(1.0F, "closebutton2")}) {
    Views().settingView->Get<SettingView>()->wrongCickRate = chance;
    game.Tap("btnSettings");
    game.Wait(0.5);
    EXPECT_NE(game.Shows("closebutton1"), game.Shows("closebutton2"));
    game.Tap(chance < 0 ? "musicBtnImg" : "soundBtnImg");
    EXPECT_FALSE(Speaker().IsAudible("music/mine"));
    game.Tap(button);
    EXPECT_FALSE(game.Shows("settingView"));
  }

  game.Restart();
  // The gold effect normally plays a sound, so it can show that the sound switch survived the
  // restart as well as the music switch.
  Views().ShowGoldEffect();
  game.Wait(3);
  EXPECT_FALSE(Speaker().IsAudible("music/mine"));
  EXPECT_THAT(Speaker().RecentOneShots(), IsEmpty());
}

TEST_F(MainScreen, TwoGrantsShowTwoToastsAndOneFlightThatLeavesNothingBehind) {
  for (const char* message : {"first", "second"}) {
    Views().ShowPrompt(message);
    Views().ShowGoldEffect();
    game.Wait(0.9);
  }
  EXPECT_TRUE(game.ShowsText("first") && game.ShowsText("second"));
  EXPECT_TRUE(game.Shows("goldEffect"));
  game.Wait(2);
  // The two effects were asked for 0.9 seconds apart, yet one sound is heard, so the second
  // request did not start another flight.
  EXPECT_EQ(std::ranges::count(Speaker().RecentOneShots(), "sounds/upgrade"), 1);
  EXPECT_FALSE(game.Shows("goldEffect"));
  EXPECT_EQ(Views().promptContent->ChildCount(), 0);
}

}  // namespace
}  // namespace lw
