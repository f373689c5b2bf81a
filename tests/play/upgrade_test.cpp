/*
 * Plays the upgrade dialog through its buttons and compares what it shows with what the station,
 * the wallet and the achievements hold afterwards. A typical test sets the coins, opens the dialog
 * for a station index, picks a step of 10, 50 or Max levels, buys, and reads the result from the
 * screen or from StationAt. Expected prices come from the station's own cost formula and count
 * from its current level, so a test that buys in several steps takes the price first. Stations
 * start at level 1, on which the level numbers below build.
 */
#include <gmock/gmock.h>

#include "core/localize.h"
#include "engine/ui/image.h"
#include "services/tavo_ad_manager.h"
#include "support/station_fixture.h"
#include "views/dialogs/chests/card_item_view.h"
#include "views/dialogs/chests/card_list_view.h"
#include "views/dialogs/stations/upgrade_cell_view.h"
#include "views/dialogs/stations/upgrade_view.h"

namespace lw::test {
namespace {

class UpgradeDialog : public StationFixture {
 protected:
  void Open(int index) {
    Views().OpenUpgradeView(TypeOf(index), index);
    game.Wait(kWindowSeconds);
  }
  // Counts from the current level: at level 1, PriceOf(index, 11) is the cost of reaching level
  // 12. A manager's running discount is not in it, which the discount test relies on.
  static double PriceOf(int index, int levels) {
    const Station station = StationAt(index);
    return station.GetTotalUpdateCost(station.level() + levels).ToDouble();
  }

  bool CanBuy() { return game.CanTap("upgradeDialog/btnUpgrade"); }
  void Buy() { Press("upgradeDialog/btnUpgrade"); }
};

TEST_F(UpgradeDialog, BuysLevelsOfEachStationCountsThemAndKeepsThem) {
  const struct {
    int index;
    AchievementType achievement;
    std::string title;
  } stations[] = {{kShaft1, AchievementType::UPDATE_MINERSHAFT, "Shaft 1, Level 12"},
                  {kElevator, AchievementType::UPDATE_ELEVATOR, "Elevator, Level 12"},
                  {kWarehouse, AchievementType::UPDATE_WAREHOUSE, "Warehouse, Level 12"}};
  UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_OPEN_ACHIEVEMENT, true);
  for (const auto& [index, achievement, title] : stations) {
    SCOPED_TRACE(title);
    SetCoins(5000);
    // Taken before the first purchase, because at level 2 the same call would price the way to
    // level 13. The two purchases, one level and then ten, must together cost exactly this.
    const double price = PriceOf(index, 11);
    Open(index);
    Buy();  // One level: the selector starts anew at each opening.
    Press("btnStep10");
    Buy();
    EXPECT_EQ(game.TextOf("upgradeDialog/titleText"), title);
    EXPECT_NEAR(Coins(), 5000 - price, 0.01);
    EXPECT_EQ(ProgressOf(achievement), 11);
    Press("upgradeDialog/btnClose");
  }
  // The shared counter adds up the three stations: 3 x 11 levels.
  EXPECT_EQ(ProgressOf(AchievementType::UPDATE_ALL), 33);

  Restart();
  for (const auto& station : stations) EXPECT_EQ(StationAt(station.index).level(), 12);
}

TEST_F(UpgradeDialog, RowsPromiseWhatThePurchaseBrings) {
  Open(kShaft1);
  Press("btnStep10");
  // Level 11 is where a step of 10 leads from level 1. Both figures are fixed before the purchase,
  // so the promised gain and the value shown afterwards are held to the same numbers.
  const BigNumber now = StationAt(kShaft1).GetExtraction(1), then = StationAt(kShaft1).GetExtraction(11);
  EXPECT_EQ(game.TextOf("upgradeCell/curText"), now.ToString() + " /s");
  EXPECT_EQ(game.TextOf("upgradeCell/nextText"), "+" + then.MinusNoChange(now).ToString());
  Buy();
  EXPECT_EQ(game.TextOf("upgradeCell/curText"), then.ToString() + " /s");
}

TEST_F(UpgradeDialog, EachStationListsItsPropertiesEachInItsOwnMeasure) {
  // Each form covers the current value, a space and the gain, as the loop below joins them. Only a
  // speed may change downwards, so only its gain admits a minus sign.
  const std::string rate = R"([0-9.]+\w* /s \+[0-9.]+\w*)", amount = R"([0-9.]+\w* \+[0-9.]+\w*)";
  const std::string count = R"([0-9]+ \+[0-9]+)", speed = R"([0-9.]+ [-+][0-9]+\.[0-9]{2})";
  // The number in a pair completes a text key, so 11 stands for "UpgradePro11". The position in
  // the list is the row's index.
  const std::map<int, std::vector<std::pair<int, std::string>>> stations{
      {kShaft1, {{11, rate}, {9, count}, {4, speed}, {7, rate}, {8, amount}}},
      {kElevator, {{5, rate}, {6, amount}, {10, speed}, {2, rate}}},
      {kWarehouse, {{5, rate}, {2, rate}, {3, amount}, {1, count}, {4, speed}}}};
  for (const auto& [index, properties] : stations) {
    Open(index);
    const auto rows = Views().upgradeDialog->GetAllInChildren<UpgradeCellView>();
    ASSERT_EQ(rows.size(), properties.size());
    for (const UpgradeCellView* row : rows) {
      const auto& [name, form] = properties.at(row->index);
      EXPECT_EQ(row->name->text(), Localize("UpgradePro" + std::to_string(name)));
      EXPECT_THAT(row->curText->text() + " " + row->nextText->text(), testing::MatchesRegex(form));
      EXPECT_TRUE(row->icon->sprite());
    }
  }
}

TEST_F(UpgradeDialog, FollowsTheWalletAndMaxSpendsWhatItCan) {
  SetCoins(0);
  Open(kShaft1);
  EXPECT_FALSE(CanBuy());
  EXPECT_EQ(game.Find<UpgradeView>().needValue->color, Color::Hex(0xFF0000));
  // With an empty wallet Max comes to zero levels, and the button must stay dead instead of
  // selling nothing.
  Press("btnStepMax");
  EXPECT_EQ(game.TextOf("leveUpText"), "Level up x0");
  EXPECT_FALSE(CanBuy());

  // The dialog stays open with Max chosen while the wallet fills. Coins for seven levels and one
  // to spare lead from level 1 to 8 and leave one coin.
  SetCoins(PriceOf(kShaft1, 7) + 1);
  EXPECT_EQ(game.Find<UpgradeView>().needValue->color, Color::Hex(0x000000));
  Buy();
  EXPECT_EQ(StationAt(kShaft1).level(), 8);
  EXPECT_NEAR(Coins(), 1, 0.01);
}

TEST_F(UpgradeDialog, PaysEveryMilestonePassedInOneToast) {
  SetCoins(1e9);
  const int before = Diamonds();
  Open(kShaft1);
  // Level 1 to 2 passes no milestone, so the diamonds stay as they were.
  Buy();
  EXPECT_EQ(Diamonds(), before);
  EXPECT_EQ(game.TextOf("boostText"), "Milestone at level 10");

  // Level 2 to 52 passes 10, 25 and 50 in one purchase. The toast must show the sum of the three
  // rewards, not one of them.
  Press("btnStep50");
  Buy();
  const Station shaft = StationAt(kShaft1);
  const int diamonds = shaft.GetReward(10) + shaft.GetReward(25) + shaft.GetReward(50);
  EXPECT_EQ(Diamonds(), before + diamonds);
  EXPECT_TRUE(game.ShowsText(Localize("GetGameMoney", diamonds)));
}

TEST_F(UpgradeDialog, StopsAtTheLevelCap) {
  SetCoins(1e200);
  // 1 + 794 = 795, so the step of 10 is cut to the five levels left below the cap of 800.
  StationAt(kShaft1).Upgrade(794);
  Open(kShaft1);
  Press("btnStep10");
  EXPECT_EQ(game.TextOf("leveUpText"), "Level up x5");
  Buy();
  EXPECT_EQ(StationAt(kShaft1).level(), 800);
  EXPECT_EQ(game.TextOf("boostText"), "Max level");
  EXPECT_FALSE(game.Shows("dimand"));
  EXPECT_FALSE(CanBuy());
}

TEST_F(UpgradeDialog, DiscountFollowsTheSkillWhateverIndexTheOpenerPassed) {
  const auto manager = Employ(kElevator, EManagerBufKind::UpgradeCost, 0.25F);
  SetCoins(500);
  // Passes index 0 where Open would pass kElevator. The type alone has to lead the dialog to the
  // elevator's manager and price.
  Views().OpenUpgradeView(EManagerType::Elevator, 0);
  game.Wait(kWindowSeconds);

  manager->Effective();
  game.Step();
  // The skill's 0.25 is the share still to be paid, hence a quarter of the full price. It is
  // computed before Buy raises the level.
  const double discounted = PriceOf(kElevator, 1) / 4;
  Buy();
  EXPECT_NEAR(Coins(), 500 - discounted, 0.01);

  manager->Idle();
  game.Step();
  // The elevator is at level 2 by now, so this is the undiscounted price of the step to level 3.
  EXPECT_EQ(game.TextOf("needValue"), BigNumber(PriceOf(kElevator, 1)).ToString());
}

TEST_F(UpgradeDialog, TheCardSlotLeadsToTheCardsOfThatStation) {
  Open(kWarehouse);
  EXPECT_EQ(game.Find<CardItemView>().cardInfo->cardType(), CardType::Transporter);
  Press("upgradeDialog/cardItem/qualityImg");
  EXPECT_FALSE(game.Shows("upgradeDialog"));
  EXPECT_EQ(game.Find<CardListView>().showType, CardType::Transporter);
}

TEST_F(UpgradeDialog, DoesNotOpenForAShaftThatIsNotThere) {
  Open(kShaft1 + 5);
  EXPECT_FALSE(game.Shows("upgradeDialog"));
}

TEST_F(UpgradeDialog, IntroducesEachRewardWindowOnceFromLevelFive) {
  DigShaft(kShaft1 + 2);
  const std::pair<int, Handle<Object>> introductions[] = {
      {kWarehouse, Views().achievement}, {kShaft1 + 1, Views().sign}, {kShaft1 + 2, Views().dial}};
  for (const auto& [index, window] : introductions) {
    for (const int level : {4, 5, 6}) {
      // Upgrade takes a number of levels, not a target: the three passes add 3, 1 and 1.
      StationAt(index).Upgrade(level - StationAt(index).level());
      Open(index);
      game.Find<UpgradeView>().Close();
      EXPECT_EQ(window->activeSelf(), level == 5) << window->name() << " at level " << level;
      // Put away by hand, so that the pass at level 6 can tell whether the window opens a second
      // time.
      window->SetActive(false);
    }
  }
}

TEST_F(UpgradeDialog, KeepsTheSignInToItselfWhileTheClockIsNotTrusted) {
  DigShaft(kShaft1 + 1);
  StationAt(kShaft1 + 1).Upgrade(4);
  // The pass without a trusted clock comes first and must not use up the introduction: the same
  // shaft, still at level 5, brings the sign-in once the flag is set.
  for (const bool trusted : {false, true}) {
    TavoAdManager::instance()->isGetDate = trusted;
    Open(kShaft1 + 1);
    Press("upgradeDialog/btnClose");
    EXPECT_EQ(game.Shows("sign"), trusted);
  }
}

}  // namespace
}  // namespace lw::test
