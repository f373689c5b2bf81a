/*
 * Plays the tutorial as a new player would and checks that it can always be finished. FollowUntil
 * looks at the screen, taps the one thing that can be tapped and waits, until the guide reaches a
 * given step. The tests vary the start: an ordinary one, one without money, a target out of sight,
 * and a restart at every step.
 */
#include <gmock/gmock.h>

#include "data/state/boost_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/canvas.h"
#include "engine/ui/scroll_area.h"
#include "support/game_driver.h"
#include "views/tutorial/guide.h"
#include "views/tutorial/guide_controller.h"

namespace lw {
namespace {

// The steps run from 0 to 34, and an index of 35 means that the tutorial is over.
constexpr int kSteps = 35;

// A new player who taps where the hand points. The tutorial lets only one thing at a time take a tap.
class Tutorial : public testing::Test {
 protected:
  int Step() { return game.Find<GuideController>().guideIndex(); }

  // Its ASSERTs end only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to stop as
  // well.
  void FollowUntil(int step) {
    constexpr int kMostLooks = 200;
    // With 0.2 seconds between looks, a step that never comes is given up after about 40 seconds
    // of waiting.
    for (int look = 0; Step() < step; ++look) {
      ASSERT_LT(look, kMostLooks) << "stuck at step " << Step() << "\n" << game.Describe();
      std::vector<ScreenItem> targets = game.Screen();
      std::erase_if(targets, [](const ScreenItem& item) { return !item.tap; });
      ASSERT_LE(targets.size(), 1U) << "at step " << Step() << "\n" << game.Describe();
      if (!targets.empty()) {
        // Noted before the tap, because the tap may already move the guide to the next step.
        tappedSteps.insert(Step());
        const Object& hand = *game.Find<GuideController>().guide->target;
        // Where no hand is shown, the only target left is tapped at its own point.
        game.Tap(hand.active() ? ScreenPointOf(hand) : *targets.front().tap);
      }
      if (Step() < step) game.Wait(0.2);
    }
  }

  static bool MineRunsByItself() {
    return ZGameDataMgr::GetTotalExtraction(MineType::Gold).IsBiggerThanZero();
  }

  test::GameDriver game;
  std::set<int> tappedSteps;
};

TEST_F(Tutorial, LeadsANewPlayerThroughEveryStepToAWorkingMine) {
  game.Start();
  EXPECT_TRUE(game.ShowsText("Welcome"));
  EXPECT_FALSE(Prefs().Has("player_guide_index"));
  ASSERT_NO_FATAL_FAILURE(FollowUntil(kSteps));
  // A set counts each step once, so 35 entries mean that no step passed without a tap.
  EXPECT_EQ(tappedSteps.size(), kSteps);
  EXPECT_TRUE(MineRunsByItself());
  EXPECT_GE(ZGameDataMgr::_boostMgr().GetBoostEffect(), 2);
  game.Wait(1);
  EXPECT_TRUE(game.CanTap("btnShop"));

  game.Restart();
  EXPECT_TRUE(GuideController::IsFinished());
  EXPECT_FALSE(game.Shows("guideDialog"));
  EXPECT_TRUE(MineRunsByItself());
}

TEST_F(Tutorial, PassesOverWhatAPlayerWithoutMeansCannotDo) {
  // The means are taken away before Start, so that the game loads them like any other save.
  Prefs().SetString("Player_Game_Coin", "0===1");
  Prefs().SetInt("Player_Game_Money", 0);
  game.Start();
  ASSERT_NO_FATAL_FAILURE(FollowUntil(kSteps));
  game.Wait(1);
  EXPECT_TRUE(GuideController::IsFinished());
  EXPECT_FALSE(MineRunsByItself());
  EXPECT_TRUE(game.CanTap("btnShop")) << game.Describe();
}

TEST_F(Tutorial, BringsBackATargetThatWasDraggedOutOfSight) {
  Prefs().SetInt("player_guide_index", 20);
  game.Start();
  game.Wait(0.1);
  game.Find<ScrollArea>().ScrollTo(1000);
  // Only step 20 may be tapped, which shows that the guide brought its target back without going
  // through other steps.
  ASSERT_NO_FATAL_FAILURE(FollowUntil(21));
  EXPECT_THAT(tappedSteps, testing::ElementsAre(20));
}

TEST_F(Tutorial, AHintAdvancesNothing) {
  game.Start();
  game.Find<GuideController>().ShowHint("Mind the gap");
  EXPECT_TRUE(game.ShowsText("Mind the gap"));
  game.Tap("guideDialog");
  EXPECT_FALSE(game.Shows("guideDialog"));
  // The tap closed the hint, but the tutorial itself still waits at its first step.
  EXPECT_EQ(Step(), 0);
}

class InterruptedTutorial : public Tutorial, public testing::WithParamInterface<int> {};

TEST_P(InterruptedTutorial, ResumesAtTheLastResumePointAndIsFinished) {
  static constexpr std::array kResumePoints{0, 1, 2, 4, 5, 9, 14, 15, 20, 24, 25, 34};
  game.Start();
  ASSERT_NO_FATAL_FAILURE(FollowUntil(GetParam()));
  ASSERT_EQ(Step(), GetParam());

  game.Restart(600);
  // The last resume point that isn't beyond the step: for 7, upper_bound finds 9 and the one
  // before is 5. For 20 it finds 24, which gives 20 itself. The leading 0 ensures that there is
  // always one before.
  EXPECT_EQ(Step(), *std::prev(std::ranges::upper_bound(kResumePoints, GetParam())));
  ASSERT_NO_FATAL_FAILURE(FollowUntil(kSteps));
  EXPECT_TRUE(GuideController::IsFinished());
  EXPECT_TRUE(MineRunsByItself());
}

// Range leaves out its end, so the steps are 0 to 34.
INSTANTIATE_TEST_SUITE_P(AtEveryStep, InterruptedTutorial, testing::Range(0, kSteps));

}  // namespace
}  // namespace lw
