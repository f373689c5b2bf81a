/*
 * Plays the managers' windows by taps and checks each result twice: in the widgets shown and in
 * the data behind them. Tests put managers in place with Employ, open a window, press its buttons,
 * then read StationAt or Staff. Where an ad gives the reward, the ad is first skipped to show that
 * nothing changes, then watched to the end. Some tests close with Restart, so that the outcome
 * must also come back from the save. A second fixture runs the same game in Chinese, where skills
 * start without an ad.
 */
#include "data/state/task_data_mgr.h"
#include "support/station_fixture.h"
#include "views/dialogs/stations/managers_list_view.h"
#include "views/dialogs/stations/mine_overview_view.h"

namespace lw::test {
namespace {

using enum EManagerBufKind;

// The constructors are inherited so that a derived fixture can pass launch options, such as
// another language.
class ManagerDialogs : public StationFixture {
 protected:
  using StationFixture::StationFixture;

  // Opens the list directly rather than through a station's button, then waits so that the window
  // is ready to be read and pressed.
  void OpenList(int index) {
    Views().OpenManagerList(TypeOf(index), index);
    game.Wait(kWindowSeconds);
  }
  static ManagerList Staff(EManagerType type) { return ZGameDataMgr::Managers(type).GetManagerList(kMine); }
  // Runs the manager's clock by hand, so no game time passes for the rest of the mine. The loop
  // has no limit: it ends only when the skill started by Effective has run out into Cooling.
  static void MakeRest(ManagerItem& manager) {
    manager.Effective();
    while (manager._status != EManagerStatus::Cooling) manager.UpdateSec();
  }
};

TEST_F(ManagerDialogs, AHireTakesOverAndTheButtonAnswersToTheNextPrice) {
  const double price = ZGameDataMgr::Managers(EManagerType::Shaft).GetHireManagerCost(kMine).ToDouble();
  // Twice the price leaves exactly one old price after the hire. The later check that the button
  // is dead depends on that remainder falling short of the raised price.
  SetCoins(2 * price);
  OpenList(kShaft1);
  EXPECT_TRUE(game.Shows("vacantHint"));
  Press("hireBtn");
  EXPECT_NEAR(Coins(), price, 0.01);
  const std::string name = StationAt(kShaft1).Manager()->_name;
  EXPECT_EQ(game.TextOf("assignedContent/name"), name);
  EXPECT_FALSE(game.Shows("vacantHint"));
  EXPECT_FALSE(game.Shows("sellBtn"));
  EXPECT_EQ(ZGameDataMgr::_taskDataMgr().curTask()->taskState(), TaskState::COMPLETED);

  EXPECT_FALSE(game.CanTap("hireBtn")) << "what is left would pay the old price, not the new one";
  EXPECT_EQ(game.Find<ManagersListView>().costText->color, Color::Hex(0xFF0000));
  // The price is asked for again because the hire has changed it. Having exactly that sum must be
  // enough.
  SetCoins(ZGameDataMgr::Managers(EManagerType::Shaft).GetHireManagerCost(kMine).ToDouble());
  EXPECT_TRUE(game.CanTap("hireBtn"));

  Restart();
  EXPECT_EQ(StationAt(kShaft1).Manager()->_name, name);
}

TEST_F(ManagerDialogs, AnAdHiresOnlyWhenWatchedOutAndLeavesThePriceAlone) {
  OpenList(kWarehouse);
  const std::string price = game.TextOf("costText");
  const double coins = Coins();
  game.Tap("adHireBtn");
  SkipAd(game);
  EXPECT_TRUE(Staff(EManagerType::Warehouse).empty());
  // The first ad was skipped, so the button has to become ready again before it can be tapped.
  game.TapWhenReady("adHireBtn");
  WatchAd(game);
  // The reward is delivered once more; the list must still hold one manager, not two.
  RepeatAdReward();
  EXPECT_EQ(Staff(EManagerType::Warehouse).size(), 1U);
  EXPECT_NE(StationAt(kWarehouse).Manager(), nullptr);
  EXPECT_EQ(game.TextOf("costText"), price);
  EXPECT_EQ(Coins(), coins);
}

TEST_F(ManagerDialogs, AssigningSwapsTheCardsAndOtherStationsKeepTheirs) {
  DigShaft(kShaft1 + 1);
  Employ(kShaft1 + 1, MiningSpeed, 2)->_name = "Elsewhere";
  Employ(kShaft1, MiningSpeed, 2)->_name = "Holder";
  // The first manager employed at a station keeps the post and a second one waits, so Holder
  // starts on the assigned card and Rival on the other. A cost factor of 0.75 reads as 1 - 0.75,
  // that is "-25%".
  Employ(kShaft1, UpgradeCost, 0.75F)->_name = "Rival";
  OpenList(kShaft1);
  EXPECT_FALSE(game.ShowsText("Elsewhere"));
  EXPECT_EQ(game.TextOf("assignedContent/effect"), "2x extra mining speed");
  EXPECT_EQ(game.TextOf("unassignedContent/effect"), "-25% upgrade cost");

  Press("unassignedContent/assignBtn");
  EXPECT_EQ(StationAt(kShaft1).Manager()->_name, "Rival");
  EXPECT_EQ(game.TextOf("assignedContent/name"), "Rival");
  EXPECT_EQ(game.TextOf("assignedContent/assignBtn"), "Unassign");
  EXPECT_EQ(game.TextOf("unassignedContent/name"), "Holder");
  EXPECT_EQ(game.TextOf("unassignedContent/assignBtn"), "Assign");

  // The same button has the opposite meaning on the assigned card: it empties the post and puts
  // nobody in it, even though Holder is waiting.
  Press("assignedContent/assignBtn");
  EXPECT_EQ(StationAt(kShaft1).Manager(), nullptr);
  EXPECT_TRUE(game.Shows("vacantHint"));
  EXPECT_EQ(StationAt(kShaft1 + 1).Manager()->_name, "Elsewhere");
}

TEST_F(ManagerDialogs, ANewcomerAtTheEndOfALongListComesIntoSight) {
  // Eight managers make the list long enough that its end needs scrolling to. The newcomer is last
  // in the data, so its name is visible only if the list moves to it.
  for (int i = 0; i < 8; ++i) Employ(kElevator, LoadingSpeed, 2)->_name = "Veteran";
  OpenList(kElevator);
  Press("hireBtn");
  EXPECT_TRUE(game.ShowsText(Staff(EManagerType::Elevator).back()->_name));
}

TEST_F(ManagerDialogs, ASaleBringsHalfThePriceOrAllOfItAfterAnAdAndOnlyOnce) {
  // One of the three takes the post and two wait. Each sale removes a waiting one, so the list
  // goes from 3 to 2 to 1.
  for (int i = 0; i < 3; ++i) Employ(kElevator, LoadingSpeed, 2);
  const double price = StationTable::Of(EManagerType::Elevator).GetHireManagerCost(1).ToDouble();
  // Starting from zero makes the balance equal to the proceeds: half a price after the plain sale,
  // then a whole one after the ad, 0.5 + 1 = 1.5 prices in all.
  SetCoins(0);
  OpenList(kElevator);
  Press("sellBtn");
  Press("sellManagerWin/btnSell");
  EXPECT_NEAR(Coins(), price / 2, 0.01);

  Press("sellBtn");
  game.Tap("btnSellWithAd");
  SkipAd(game);
  EXPECT_EQ(Staff(EManagerType::Elevator).size(), 2U);
  game.TapWhenReady("btnSellWithAd");
  WatchAd(game);
  // A repeated reward must neither pay again nor sell the manager who still holds the post.
  RepeatAdReward();
  game.Step();
  EXPECT_NEAR(Coins(), price * 1.5, 0.01);
  EXPECT_FALSE(game.Shows("sellManagerWin"));
  EXPECT_TRUE(game.Shows("nobodyWaitingHint"));

  Restart();
  EXPECT_EQ(Staff(EManagerType::Elevator).size(), 1U);
}

TEST_F(ManagerDialogs, AnAdEndsTheRestAfterASkill) {
  const auto manager = Employ(kShaft1, MiningSpeed, 2);
  MakeRest(*manager);
  Views().OpenClearTimeView(manager);
  game.Wait(kWindowSeconds);
  // A 2x skill adds one normal yield on top of the usual one, so the gain shown is one second's
  // extraction times 120 seconds.
  EXPECT_EQ(game.TextOf("increaseValue"), StationAt(kShaft1).GetExtraction(1).Multiply(120).ToString2());
  game.Tap("clearTime/btnWatchAd");
  SkipAd(game);
  EXPECT_EQ(manager->_status, EManagerStatus::Cooling);
  game.TapWhenReady("clearTime/btnWatchAd");
  WatchAd(game);
  EXPECT_EQ(manager->_status, EManagerStatus::Idle);
  EXPECT_FALSE(game.Shows("clearTime"));
}

TEST_F(ManagerDialogs, NoYieldIsShownForABargainerOrAManagerWithoutAStation) {
  for (const int index : {kShaft1, kElevator}) {
    const auto bargainer = Employ(index, UpgradeCost, 0.5F);
    // The bargainer already holds the post, so this second manager stays without a station
    // although its skill is about speed.
    const auto jobless = Employ(index, MovementSpeed, 2);
    for (const auto& manager : {bargainer, jobless}) {
      Views().OpenClearTimeView(manager);
      game.Wait(kWindowSeconds);
      EXPECT_FALSE(game.Shows("clearTime/increase"));
      // The window is closed before the next round, so that the lookups by name there find the new
      // window and not this one.
      Press("clearTime/btnClose");
    }
  }
}

TEST_F(ManagerDialogs, TheOverviewListsEveryStationAndStartsASkillAfterAnAd) {
  // Digging to the third shaft gives the three rows that content3 is expected to hold.
  DigShaft(kShaft1 + 2);
  const auto manager = Employ(kElevator, LoadingSpeed, 3);
  Press("btnOverview");
  EXPECT_EQ(game.TextOf("transportation1"), StationAt(kWarehouse).GetExtraction(1).ToString() + " /s");
  EXPECT_EQ(game.TextOf("content1/overviewCell2/name"), "Warehouse, Level 1");
  EXPECT_EQ(game.TextOf("content2/overviewCell/info"), "Elevator, Level 1");
  EXPECT_EQ(game.Find<MineOverviewView>().content3->ChildCount(), 3);
  EXPECT_EQ(game.Find<MineOverviewView>().scrollContent->size().y, 1230);
  EXPECT_FALSE(game.Shows("btnActivateAll"));

  Press("mineOverview/bufBtn");
  EXPECT_EQ(game.TextOf("useBuff/des"), "Watch an ad to get\n3x extra loading speed for 2 min.");
  game.Tap("useBuff/btnWatchAd");
  SkipAd(game);
  EXPECT_EQ(manager->_status, EManagerStatus::Idle);
  game.TapWhenReady("useBuff/btnWatchAd");
  WatchAd(game);
  EXPECT_EQ(manager->_status, EManagerStatus::InEffect);
  EXPECT_FALSE(game.CanTap("mineOverview/bufBtn"));
  // The skill starts at 2 minutes, so this text appears after about ten seconds. The next wait
  // allows 120, more than the 110 seconds that are then left.
  EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("Lasts 1m 50s"); }));
  EXPECT_TRUE(game.WaitUntil([&] { return game.ShowsText("Ready in"); }, 120));
}

class ManagerDialogsInChinese : public ManagerDialogs {
 protected:
  ManagerDialogsInChinese() : ManagerDialogs({.language = "zh-CN"}) {}
};

// Three managers cover the three cases: one started by its own button, one resting, and one ready.
// Starting them all must wake the ready one and leave the resting one in Cooling.
TEST_F(ManagerDialogsInChinese, SkillsStartWithoutAnAdSinglyOrAllThatAreReady) {
  const auto single = Employ(kWarehouse, LoadingSpeed, 2);
  const auto resting = Employ(kElevator, LoadingSpeed, 2);
  const auto ready = Employ(kShaft1, MiningSpeed, 2);
  MakeRest(*resting);
  Press("btnOverview");
  Press("content1/bufBtn");
  EXPECT_EQ(single->_status, EManagerStatus::InEffect);
  // Checked before the common button is pressed, to show that the single button started only its
  // own station.
  EXPECT_EQ(ready->_status, EManagerStatus::Idle);
  Press("btnActivateAll");
  EXPECT_EQ(ready->_status, EManagerStatus::InEffect);
  EXPECT_EQ(resting->_status, EManagerStatus::Cooling);
}

}  // namespace
}  // namespace lw::test
