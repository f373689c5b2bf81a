// What stands in a mine's scene: arrows, managers' places, the lock row, barriers and the entry popups.
#include "data/config/l_shaft_manager.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/chest_data_mgr.h"
#include "engine/anim/skeleton.h"
#include "engine/platform/resources.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_area.h"
#include "support/mine_fixture.h"
#include "views/mine/manager_view.h"
#include "views/mine/warehouse_view.h"

namespace lw::test {
namespace {

using MineScene = MineFixture;

TEST_F(MineScene, AnArrowShowsWhileTheNextLevelCanBePaid) {
  const std::pair<int, std::string> kArrows[] = {
      {kShaft1, "shaft1/arrow"}, {kElevator, "elevator/arrow"}, {kWarehouse, "warehouse/arrow"}};
  for (const auto& [index, arrow] : kArrows) {
    SCOPED_TRACE(arrow);
    const Station station = StationAt(index);
    const double price = station.GetTotalUpdateCost(2).ToDouble();
    SetCoins(price);
    EXPECT_TRUE(game.Shows(arrow));
    // Too little for the full price, but enough for the halved one: 0.6 against 0.5. The manager's
    // discount alone therefore decides whether the arrow shows.
    SetCoins(price * 0.6);
    EXPECT_FALSE(game.Shows(arrow));

    Staff(index, EManagerBufKind::UpgradeCost, 0.5F)->Effective();
    game.Step();
    EXPECT_TRUE(game.Shows(arrow));
    Dismiss(index);
    EXPECT_FALSE(game.Shows(arrow)) << "the discount leaves with the manager";

    // From level 1 this leads to one below the cap, where a last upgrade is still on offer. The
    // single level that follows reaches the cap.
    station.Upgrade(station.levelCap() - 2);
    SetCoins(1e200);
    EXPECT_TRUE(game.Shows(arrow));
    station.Upgrade(1);
    // The coins are set again so that the arrow can be missing only because of the cap, not for
    // lack of money.
    SetCoins(1e200);
    EXPECT_FALSE(game.Shows(arrow));
  }
}

TEST_F(MineScene, AManagersPlaceFollowsTheSkill) {
  // Joins the names of the visible parts in a fixed order, each followed by a space. Comparing the
  // whole string catches a part too many as well as one missing.
  const auto shown = [this] {
    std::string names;
    for (const std::string name : {"idleImage", "skeleton", "buffBtn", "effect", "coolText", "adBtn"}) {
      if (game.Shows("elevator/manager/" + name)) names += name + " ";
    }
    return names;
  };
  EXPECT_EQ(shown(), "idleImage ");

  const auto manager = Employ(kElevator, EManagerBufKind::LoadingSpeed, 1);
  manager->_title = EManagerTitle::SeniorTitle;
  manager->_gender = EManagerGender::Female;
  // Title and gender were changed directly in the data after the manager took the post, so the
  // place has to be refreshed to show the matching figure.
  Mine().RefreshManagers(EManagerType::Elevator, kElevator);
  EXPECT_EQ(shown(), "skeleton buffBtn ");
  EXPECT_EQ(Mine().elevator->manager->skeleton->figure(), "manager/xizhuang4_SkeletonData");

  Press("elevator/buffBtn");
  EXPECT_TRUE(game.Shows("useBuff"));
  EXPECT_EQ(manager->_status, EManagerStatus::Idle);
  CloseWindows();
  manager->Effective();
  // Five of the 120 seconds pass, which leaves 115, or "1m 55s".
  game.Wait(5);
  EXPECT_EQ(shown(), "skeleton effect coolText ");
  EXPECT_EQ(game.TextOf("elevator/coolText"), "1m 55s");

  // Cuts the skill down to its last second, so that the wait carries the manager over into the
  // rest.
  manager->_timeLeftSec = 1;
  game.Wait(2);
  EXPECT_EQ(shown(), "skeleton coolText adBtn ");
  Dismiss(kElevator);
  // The manager has already left the post; a change of its state must no longer alter what the
  // place shows.
  manager->Idle();
  EXPECT_EQ(shown(), "idleImage ");
}

class ChineseMineScene : public MineFixture {
 protected:
  ChineseMineScene() : MineFixture({.language = "zh-CN"}) {}
};

TEST_F(ChineseMineScene, TheSkillButtonStartsTheSkillWithoutAWindow) {
  const auto manager = Staff(kShaft1);
  Press("shaft1/buffBtn");
  EXPECT_EQ(manager->_status, EManagerStatus::InEffect);
  EXPECT_FALSE(game.Shows("useBuff"));
}

TEST_F(MineScene, ANewShaftCostsItsPriceAndIsSavedAtOnce) {
  const double price = LShaftManager::GetUnlockCost(kShaft1 + 1).ToDouble();
  SetCoins(price / 2);
  EXPECT_FALSE(game.CanTap("unlockBtn"));
  // Five coins more than the price, so the remainder shows exactly what was charged.
  SetCoins(price + 5);
  Press("unlockBtn");
  EXPECT_NEAR(Coins(), 5, 1e-6);
  EXPECT_EQ(game.TextOf("shaft2/floor"), "2");
  EXPECT_EQ(game.TextOf("unlockBtn/valueText"), LShaftManager::GetUnlockCost(kShaft1 + 2).ToString());
  // Kill ends the game where other tests use Restart, so the shaft must already have been saved
  // when it was bought.
  game.Kill();
  Launch();
  EXPECT_TRUE(game.Shows("shaft2"));
}

TEST_F(MineScene, AdsLowerThePriceOfAShaftAndTheLastOpensItForNothing) {
  DigDownTo(2);
  Visit(kMine);
  const double coins = Coins();
  game.Tap("lockShaft/btn2");
  SkipAd(game);
  for (int watched = 0; watched < 2; ++watched) {
    game.TapWhenReady("lockShaft/btn2");
    WatchAd(game);
  }
  Restart();
  EXPECT_EQ(game.TextOf("btn2/adcount"), "(2/3)");
  // Two of three ads watched take off two thirds, so one third of the price remains.
  EXPECT_EQ(game.TextOf("unlockBtn/valueText"),
            LShaftManager::GetUnlockCost(kShaft1 + 2).Multiply(1.0 / 3).ToString());

  game.Tap("lockShaft/btn2");
  WatchAd(game);
  EXPECT_TRUE(game.Shows("shaft3"));
  EXPECT_EQ(Coins(), coins);
  EXPECT_EQ(UserDefault::getInstance().getIntegerForKey("GoldADCOUNT100002"), 2);
}

TEST_F(MineScene, ScrollingReachesTheLastOfThirtyShaftsAndNothingFollowsIt) {
  // The first 29 are dug in advance, and only the last is bought by a tap, to see the lock row
  // vanish after it.
  DigDownTo(29);
  Visit(kMine);
  ScrollToBottom();
  SetCoins(1e200);
  Press("unlockBtn");
  EXPECT_TRUE(game.CanTap("shaft30/upgradeBtn"));
  EXPECT_FALSE(game.Shows("lockShaft"));
  EXPECT_FALSE(game.Shows("shaft1"));
  EXPECT_FLOAT_EQ(Mine().scrollContent->position().y, 4764);

  // Visiting again builds the scene from the saved data, where all thirty rows must be present.
  Visit(kMine);
  EXPECT_EQ(Mine().shaftContent->ChildCount(), 30);
  Mine().ShaftMoveCenter(kShaft1 + 4);
  game.Wait(1);
  EXPECT_FLOAT_EQ(Mine().scrollContent->position().y, 950);
  EXPECT_TRUE(game.CanTap("shaft5/upgradeBtn"));
}

TEST_F(MineScene, WithoutBarriersTheLockRowOffersEveryShaft) {
  game.Reopen();
  // Hidden before Launch, so that the game starts up without any barrier prices.
  Assets().Hide("Config/blockUnlockCost.csv");
  Launch();
  DigDownTo(4);
  Visit(kMine);
  ScrollToBottom();
  SetCoins(1e12);
  EXPECT_FALSE(game.Shows("barrier"));
  Press("unlockBtn");
  EXPECT_TRUE(game.Shows("shaft5"));
  EXPECT_TRUE(game.CanTap("unlockBtn"));
}

TEST_F(MineScene, ANightSpentMinimisedEarnsEvenIfTheGameIsThenClosed) {
  StaffAll();
  // There is no resume before the restart, so the eight hours must be counted from the pause
  // itself.
  game.Pause();
  game.Clock(8 * 3600);
  Restart();
  EXPECT_TRUE(game.Shows("offlineView"));
  EXPECT_NEAR(ZGameDataMgr::GetOfflineSecTime(kMine), 8 * 3600, 5);
}

TEST_F(MineScene, AResumeOffersOfflineEarningsUnlessTheClockWasTampered) {
  StaffAll();
  // The tampered case goes first because it leaves no window behind; in the other order an offline
  // window still open could spoil the second check.
  for (const bool cheated : {true, false}) {
    UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_CHEAT, cheated);
    game.Pause();
    game.Clock(3600);
    game.Resume();
    game.Wait(kWindowSeconds);
    EXPECT_EQ(game.Shows("offlineView"), !cheated);
  }
}

// The first barrier stands in the place of the fifth shaft and takes two minutes.
class Barrier : public MineFixture {
 protected:
  // Three shafts are dug in advance and the fourth is bought by a tap, which brings up the AdBoost
  // popup. Closing it and scrolling down again leaves the barrier within reach.
  Barrier() {
    DigDownTo(3);
    Visit(kMine);
    ScrollToBottom();
    SetCoins(1e7);
    Press("unlockBtn");
    EXPECT_TRUE(game.Shows("AdBoost"));
    CloseWindows();
    ScrollToBottom();
  }

  // Looks the barrier up anew on each call, because once one is cleared the same query returns the
  // next.
  static BarrierItem& Current() { return *ZGameDataMgr::_barrierMgr().GetBarrierInfo(kMine); }
  // Exactly one free chest is expected, so a chest granted twice fails here as well as one not
  // granted.
  void ExpectCleared() {
    CloseWindows();
    ScrollToBottom();
    EXPECT_EQ(FreeChests(), 1);
    EXPECT_FALSE(game.Shows("barrier"));
    EXPECT_TRUE(game.Shows("lockShaft"));
  }
};

TEST_F(Barrier, IsPaidOnceAndEndsWithOneChestAndItsPopup) {
  EXPECT_FALSE(game.Shows("lockShaft"));
  const double price = Current().barrierCost.ToDouble();
  SetCoins(price / 2);
  EXPECT_FALSE(game.CanTap("barrierBtn"));
  SetCoins(3 * price);
  game.Tap("barrierBtn");
  EXPECT_NEAR(Coins(), 2 * price, 1e-3);
  EXPECT_FALSE(game.CanTap("barrierBtn"));
  game.Wait(30);
  EXPECT_EQ(game.TextOf("timeTxt"), "1m 30s");

  // Coins that come while the lock row is hidden count too.
  SetCoins(1e12);
  // 30 of the 120 seconds have passed, so 90 remain; the limit of 92 leaves little slack.
  game.WaitFor("gainChest", 92);
  ExpectCleared();
  EXPECT_TRUE(game.CanTap("unlockBtn"));
}

TEST_F(Barrier, EndingInAnotherMineGrantsTheChestWithoutAPopup) {
  game.Tap("barrierBtn");
  Visit(MineType::Ruby);
  // Five seconds more than the barrier needs, all spent in the other mine.
  game.Wait(125);
  EXPECT_FALSE(game.Shows("gainChest"));
  Visit(kMine);
  ExpectCleared();
}

TEST_F(Barrier, EndingWhileTheGameIsClosedGrantsTheChestOnce) {
  game.Tap("barrierBtn");
  Restart(600);
  EXPECT_FALSE(game.Shows("gainChest"));
  // A second absence after the barrier has ended must not grant another chest.
  Restart(600);
  ExpectCleared();
}

TEST_F(Barrier, AnAdShortensOnlyTheCountdownThatItWasWatchedFor) {
  game.Tap("barrierBtn");
  // A countdown this long survives the 1800 seconds that the ad takes off: about 3200 remain. The
  // margin of 40 covers the time used by the two ads.
  Current().timeSecond = 5000;
  game.Tap("barrier/adBtn");
  SkipAd(game);
  game.TapWhenReady("barrier/adBtn");
  WatchAd(game);
  EXPECT_NEAR(Current().timeSecond, 5000 - 1800, 40);

  game.TapWhenReady("barrier/adBtn");
  // One second is left, so the countdown ends while the ad is playing and its reward comes too
  // late. The next barrier must keep its full 600 seconds.
  Current().timeSecond = 1;
  WatchAd(game);
  ExpectCleared();
  EXPECT_EQ(Current().timeSecond, 600);
}

}  // namespace
}  // namespace lw::test
