// Achievements, tasks and the daily sign-in.
#include <set>

#include "data/state/achievement_mgr.h"
#include "data/state/task_data_mgr.h"
#include "engine/ui/image.h"
#include "support/station_fixture.h"
#include "views/dialogs/rewards/achievement_cell_view.h"
#include "views/dialogs/stations/managers_list_view.h"
#include "views/dialogs/stations/upgrade_view.h"
#include "views/mine/main_view.h"

namespace lw::test {
namespace {

// Plays the rewards through their windows: achievement chains, the task bar and the seven-day
// sign-in. Tests bring progress to a known point, either by reporting it to the state or by
// restarting with a saved string, then claim by tap and compare the balance. Balances are often
// set to zero first, so that a payment can be read off directly. Several tests restart after a
// claim to see that both the payment and the new progress were saved, and the video tests report a
// reward twice to see it paid once.
class Achievements : public StationFixture {
 protected:
  static void Progress(AchievementType chain, int count) {
    ZGameDataMgr::_achievementMgr().CompleteAchievement(chain, count);
  }
  void Open() {
    Press("btnAchievements");
    // The rows are made over several frames, so they can be counted or tapped only after this
    // wait.
    game.Wait(kWindowSeconds);
  }
};

TEST_F(Achievements, EveryOpeningListsEachChainOnceWithItsOwnIcon) {
  game.Tap("btnAchievements");
  game.Wait(0.2);
  Views().achievement->SetActive(false);  // While its rows are still being made.
  // The interrupted opening must leave neither missing nor doubled rows for this one.
  Open();
  const auto rows = Views().achievement->GetAllInChildren<AchievementCellView>();
  std::set<std::string> icons;
  for (const auto* row : rows) {
    ASSERT_TRUE(row->icon->sprite());
    icons.insert(row->icon->sprite().Name());
    EXPECT_NE(row->achievementDes->text(), "");
  }
  EXPECT_EQ(rows.size(), 13U);
  // As many different icons as rows, so no two chains share one.
  EXPECT_EQ(icons.size(), 13U);
}

TEST_F(Achievements, AClaimPaysAndMovesTheRowToTheNextTier) {
  SetDiamonds(0);
  Progress(AchievementType::UPDATE_ALL, 260);
  Open();
  // The count is shown in full although it has long passed the first goal of 50.
  EXPECT_EQ(game.TextOf("achievement101/cond"), "260/50");
  EXPECT_FALSE(game.CanTap("achievement102/btn"));
  Press("achievement101/btn");
  EXPECT_EQ(Diamonds(), 10);
  EXPECT_EQ(game.TextOf("achievement101/rewardValue"), "X15");
  // 260 also covers the second tier, so the row can be claimed again at once.
  Press("achievement101/btn");
  EXPECT_FALSE(game.Shows("achievementEffect"));

  Restart();
  Open();
  // 10 for the first tier and 15 for the second. The third is not reached, so the button is dead.
  EXPECT_EQ(Diamonds(), 25);
  EXPECT_FALSE(game.CanTap("achievement101/btn"));
}

TEST_F(Achievements, AVideoPaysOneTierHoweverOftenItReports) {
  // The chain's last two tiers, both reached.
  RestartWith(GameSaveKey::_ACHIEVEMENT_INFO, "11204===200===1===2===");
  SetDiamonds(0);
  Open();
  EXPECT_TRUE(game.Shows("achievement112/adImage"));
  game.Tap("achievement112/btn");
  // A video that is broken off pays nothing and leaves the tier open to another try.
  SkipAd(game);
  EXPECT_EQ(Diamonds(), 0);

  // The tiers pay 80 and 120. Since the second is already reached when the first video reports
  // twice, a repeated payment would show 200 in the first round.
  for (const int total : {80, 200}) {
    game.Tap("achievement112/btn");
    WatchAd(game);
    RepeatAdReward();
    EXPECT_EQ(Diamonds(), total);
  }
  EXPECT_FALSE(game.CanTap("achievement112/btn"));
  EXPECT_EQ(game.TextOf("achievement112/btnTxt"), "Done");
}

class Tasks : public StationFixture {
 protected:
  // Saves the task with no progress, such as "11===0", and restarts. Anything that a test sets up
  // in the game has to come after this.
  void Begin(int task) { RestartWith(GameSaveKey::_PLAYER_CURRENT_TASK_INFO, std::to_string(task) + "===0"); }
  // Follows the bar into the task's window and on to its goal; the window has to close by itself
  // on the way.
  void Go() {
    Press("taskBar");
    Press("taskInfo/btnGo");
    EXPECT_FALSE(game.Shows("taskInfo"));
  }
};

TEST_F(Tasks, AreDoneThroughGoAndClaimedOnTheBar) {
  SetCoins(1e6);
  Press("taskBar");
  EXPECT_EQ(game.TextOf("taskInfo/desText"), "Hire a shaft manager (0/1)");
  EXPECT_EQ(game.TextOf("taskInfo/rewardText"), "100");
  Press("taskInfo/btnGo");
  Press("managersList/hireBtn");
  Press("managersList/btnClose");
  // The mask appears on the bar when the task is done and waiting to be claimed.
  EXPECT_TRUE(game.Shows("taskBar/maskImg"));

  // An empty purse makes the reward of 100 the whole balance after the restart.
  SetCoins(0);
  Press("taskBar");
  EXPECT_FALSE(game.Shows("taskBar/maskImg"));
  Restart();
  EXPECT_EQ(Coins(), 100);
  EXPECT_TRUE(game.TextOf("taskBar/taskDes").starts_with("Raise shaft 1 to level 10"));
}

TEST_F(Tasks, ASpinFinishesTheWheelTaskWhichPaysDiamonds) {
  Begin(11);
  SetDiamonds(20);
  Go();
  Press("dial/btn1");
  Restart();
  // Read only after the spin, so that whatever the spin cost or won stays out of the 25.
  const int before = Diamonds();
  Press("taskBar");
  EXPECT_EQ(Diamonds(), before + 25);
}

TEST_F(Tasks, GoOpensTheStationsOwnDialog) {
  using enum EManagerType;
  for (const auto& [task, type] : {std::pair{12, Shaft}, {5, Elevator}, {6, Warehouse}}) {
    Begin(task);
    // With two shafts dug, the dialog could open for the wrong one; the check below wants the
    // second.
    DigShaft(kShaft1 + 1);
    Go();
    EXPECT_EQ(game.Find<UpgradeView>().managerType, type);
    // The index matters for shafts only, so the other two types pass here without it.
    EXPECT_TRUE(type != Shaft || game.Find<UpgradeView>().shaftIndex == kShaft1 + 1);
  }
  for (const auto& [task, station] : {std::pair{1, kShaft1}, {3, kElevator}, {4, kWarehouse}}) {
    Begin(task);
    Go();
    EXPECT_EQ(game.Find<ManagersListView>().managerType, TypeOf(station));
    EXPECT_EQ(game.Find<ManagersListView>().index, station);
  }
}

TEST_F(Tasks, GoOnlyScrollsForAShaftThatIsNotDug) {
  // Shafts two to six join the first, which leaves the seventh as the next to dig.
  for (int shaft = 1; shaft < 6; ++shaft) DigShaft(kShaft1 + shaft);
  for (const int task : {30, 35}) {  // Unlock the seventh shaft; raise it.
    Begin(task);
    Go();
    EXPECT_FALSE(game.Shows("upgradeDialog"));
    // The view has moved by more than a screen's height, down to where the seventh shaft will be.
    EXPECT_GT(ViewBase::mainView()->scrollContent->position().y, MainView::height);
  }
}

TEST_F(Tasks, TheBarLeavesWithTheLastTaskAndOutsideTheGoldMine) {
  // Task 53 is the last one, so claiming it leaves the bar with nothing to show.
  Begin(53);
  ZGameDataMgr::_taskDataMgr().CompleteTarget(TaskType::Shaft, kShaft1 + 29, 1);
  Press("taskBar");
  EXPECT_FALSE(game.Shows("taskBar"));

  Begin(1);
  // The bar must be there in the gold mine first, or its absence in the other mine would prove
  // nothing.
  ASSERT_TRUE(game.Shows("taskBar"));
  game.stage().LoadScene("Mine2");
  game.Wait(kWindowSeconds);
  ASSERT_EQ(ViewBase::CurrentMine(), MineType::Diamond);
  EXPECT_FALSE(game.Shows("taskBar"));
}

class SignIn : public StationFixture {
 protected:
  // A sign for each day: claimed, on offer, or still to come.
  std::string Calendar() {
    std::string days;
    for (int day = 1; day <= 7; ++day) {
      const std::string page = "sign/day" + std::to_string(day);
      // The claimed mark is asked first and wins if both marks show. "xo....." means day 1 claimed
      // and day 2 on offer.
      days += game.Shows(page + "/signedImg") ? 'x' : game.Shows(page + "/todayImg") ? 'o' : '.';
    }
    return days;
  }
  // Either button counts, the plain one or the one with a video.
  bool CanClaim() { return game.CanTap("sign/btnSign") || game.CanTap("sign/btnAdSign"); }
};

TEST_F(SignIn, PaysOnceADayAndDoubleForAWatchedVideo) {
  SetDiamonds(0);
  Press("signBtn");
  EXPECT_EQ(Calendar(), "o......");
  Press("sign/btnSign");
  EXPECT_EQ(Diamonds(), 20);
  EXPECT_FALSE(CanClaim());

  // A minute later it is still the same day: day 1 stays claimed and day 2 is not on offer yet.
  Restart(60);
  Press("signBtn");
  EXPECT_EQ(Calendar(), "x......");
  EXPECT_FALSE(CanClaim());

  // A full day later the second day is on offer.
  Restart(24 * 3600);
  Press("signBtn");
  game.Tap("sign/btnAdSign");
  SkipAd(game);
  // Breaking off the video uses up neither the day nor its reward.
  EXPECT_EQ(Calendar(), "xo.....");
  EXPECT_EQ(Diamonds(), 20);
  game.Tap("sign/btnAdSign");
  WatchAd(game);
  // The second report must not pay again or claim a further day.
  RepeatAdReward();
  game.Wait(kWindowSeconds);
  EXPECT_TRUE(game.ShowsText("You got 50 diamonds"));

  Restart();
  Press("signBtn");
  EXPECT_EQ(Calendar(), "xx.....");
  // 20 from the first day and 50 from the second, whose 25 were doubled by the video.
  EXPECT_EQ(Diamonds(), 70);
}

}  // namespace
}  // namespace lw::test
