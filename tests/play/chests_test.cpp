// Buying and opening chests, and using the cards that come out of them.

#include "core/localize.h"
#include "data/config/l_chest_manager.h"
#include "engine/anim/skeleton.h"
#include "engine/anim/tween.h"
#include "support/station_fixture.h"
#include "views/dialogs/chests/card_item_view3.h"
#include "views/dialogs/chests/card_list_view.h"

namespace lw::test {
namespace {

// The one card of quality 2 in the card table that Launch installs, so its copies tell how many
// chests were really opened.
constexpr int kRareMiner = 1102;
// Seconds from the tap on a chest until it opens. Up to then the chest is still the player's, and
// from then on its cards are.
constexpr double kRattle = 1;
// Seconds that are enough for all cards to be dealt when nobody hurries them.
constexpr double kWholeDeal = 5;

class ChestsTest : public StationFixture {
 protected:
  // A test prepares the store, and then begins.
  ChestsTest() { game.Reopen(); }

  // Every copy that the player ever got of a card, including those spent on its levels.
  static int CopiesOf(int id) {
    const auto card = Chests().GetCardInfoByID(id);
    int copies = card->cardCount;
    for (int level = 0; level < card->level; ++level)
      copies += LChestManager::GetLevelUpCost(level, card->quality());
    return copies;
  }

  // Every chest holds five copies of the only rare card, and common ones.
  void Launch() {
    // The tables have to be replaced before the base class launches the game. In the chest table,
    // 1=5 in the Rare column means one rare card with five copies, and the Character column tells
    // how many different cards are dealt, 3 or 5.
    Assets().Override("Config/CardIntro.csv",
                      "ID,CardType,Quality,ElevatorID\n1000,0,1,0\n1007,0,4,0\n1100,1,1,0\n1101,1,1,0\n"
                      "1102,1,2,0\n1107,1,4,0\n1200,2,1,0\n1207,2,4,0\n");
    Assets().Override("Config/ChestInfo.csv",
                      "Quality,Cards,Character,Rare,Epic,Legendary\n0,20,3,1=5,,\n1,20,3,1=5,,\n"
                      "2,40,5,1=5,,\n5,20,3,1=5,,\n");
    StationFixture::Launch();
  }

  // Held chests are written as type===count pairs, so "1===9" means nine common chests, and the
  // default is none. The store must be filled before the launch, which is why a test sets its
  // cards first and then calls this.
  void Begin(const std::string& heldChests = "") {
    Prefs().SetString("Player_Chests_Key", heldChests);
    Launch();
  }

  void OpenCarousel() {
    Press("btnCards");
    Press("cardsList/chestBtn");
  }

  void OpenOffer(int offer) {
    Press("btnCards");
    Press("btnGetChests");
    game.Wait(1);
    Press("shopView/chest" + std::to_string(offer) + "/btnBuy");
  }

  // Waits for the rattle and the whole deal, so that the press on the layer takes the cards and
  // doesn't merely hurry them.
  void OpenAndTakeCards(const std::string& page) {
    game.Tap(page + "/chestImg");
    game.Wait(kRattle + kWholeDeal);
    Press("dealLayer");
  }

  bool MineShows(std::string_view figure) {
    const Object& root = Views().object();
    for (const ScreenItem& item : game.Screen()) {
      const auto* worker = item.object->Get<Skeleton>();
      // Figures inside the windows are skipped, because a card can show the same worker as the
      // mine.
      if (worker && !item.object->IsWithin(root) && worker->figure() == figure) return true;
    }
    return false;
  }
};

TEST_F(ChestsTest, ABoughtChestGivesACardThatChangesTheMinersForGood) {
  // With the best cards on the other two stations, the miners set the income.
  Prefs().SetString("Player_Cards_Key", "1007===10===0===1100===1===0===1207===10===0");
  // Cards are stored as id===level===count and the ones in use as type===id. The elevator and the
  // transporter get cards at level 10, while the miners start with the plain card 1100.
  Prefs().SetString("Player_Cards_Using_Key", "0===1007===1===1100===2===1207");
  Begin();
  SetDiamonds(250);
  EmployEverywhere();

  OpenOffer(3);
  Press("chestInfo/btnBuy");
  // The chest costs 200. The first press leaves 50 of the 250 diamonds, so the second is refused
  // and must neither take diamonds nor give a chest.
  Press("chestInfo/btnBuy");
  EXPECT_TRUE(game.ShowsText(Localize("NoEnoughMoney")));
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_EQ(Chests().GetOwnCount(ChestType::Rare), 1);
  Press("chestInfo/btnClose");
  Press("shopView/btnClose");

  Press("cardsList/chestBtn");
  OpenAndTakeCards("chest2");
  // That was the last chest, so the carousel closes by itself and its button and the red dot go
  // too.
  EXPECT_FALSE(game.Shows("chests"));
  EXPECT_FALSE(game.Shows("chestBtn"));
  EXPECT_FALSE(game.Shows("chestPoint"));

  const BigNumber plain = ViewManager::IdleIncome(MineType::Gold);
  Press("card1102/qualityImg");
  Press("card1102/btn");
  EXPECT_TRUE(game.Shows("card1102/use"));
  EXPECT_FALSE(game.Shows("card1100/use"));
  const std::string income = ViewManager::IdleIncome(MineType::Gold).ToString() + "/s";
  // The incomes are compared as they are written, since a change too small to show would make the
  // next check meaningless.
  EXPECT_NE(income, plain.ToString() + "/s");
  EXPECT_EQ(game.TextOf("idleValue"), income);
  EXPECT_TRUE(MineShows("miner/miner_1102"));

  // Starts again from the store alone: the diamonds, the card in use and the figure in the mine
  // all have to come back.
  game.Reopen();
  Launch();
  EXPECT_EQ(Diamonds(), 50);
  EXPECT_EQ(game.TextOf("idleValue"), income);
  EXPECT_TRUE(MineShows("miner/miner_1102"));
  Press("btnCards");
  EXPECT_EQ(game.TextOf("itemBig/additionText"), "Miner output X1.5");
  EXPECT_EQ(game.TextOf("card1102/count"), "2/4");
}

TEST_F(ChestsTest, TheDailyGiftIsGivenOnceADay) {
  Begin();
  const int diamonds = Diamonds();
  OpenOffer(1);
  Press("chestInfo/btnBuy");
  // The gift costs no diamonds, so here the daily limit has to stop the second press.
  Press("chestInfo/btnBuy");
  EXPECT_TRUE(game.ShowsText(Localize("NoEnoughTimes")));
  EXPECT_EQ(Chests().GetOwnCount(ChestType::ADChest), 1);
  EXPECT_EQ(Diamonds(), diamonds);

  Press("chestInfo/btnClose");
  EXPECT_EQ(game.TextOf("shopView/chest1/limit"), "Limit 1/1 a day");
  // Once used up, the offer no longer opens its window.
  Press("shopView/chest1/btnBuy");
  EXPECT_FALSE(game.Shows("chestInfo"));
}

TEST_F(ChestsTest, AnInterruptedOpeningLeavesEitherTheChestOrItsCards) {
  // The game is left in three ways: its windows are closed, it is killed after a pause, or it is
  // reopened without one.
  const std::pair<const char*, std::function<void()>> interruptions[] = {
      {"windows closed", [this] { Views().CloseWins(); }},
      {"paused and killed", [this] { game.Pause(), game.Kill(), Launch(); }},
      {"quit", [this] { game.Reopen(), Launch(); }}};
  Begin("1===9");
  int opened = 0;
  for (const auto& [name, interrupt] : interruptions) {
    for (const bool dealing : {false, true}) {
      SCOPED_TRACE(std::string(name) + (dealing ? " in the deal" : " in the rattle"));
      OpenCarousel();
      game.Tap("chest1/chestImg");
      // The second tap falls into the rattle and must not open another chest.
      game.Tap("chest1/chestImg");
      // 0.4 seconds is within the rattle, while a full second is just past the opening.
      game.Wait(dealing ? kRattle : 0.4);
      interrupt();
      // Gives an opening that survived the interruption the time to finish, so that it would be
      // noticed.
      game.Wait(kRattle);
      opened += dealing ? 1 : 0;
      // Three of the six rounds reach the deal, so the test ends with 6 chests and 15 copies. The
      // rounds share one game, and an error in one carries into the next.
      EXPECT_EQ(Chests().GetOwnCount(ChestType::Common), 9 - opened);
      EXPECT_EQ(CopiesOf(kRareMiner), 5 * opened);
    }
  }
}

TEST_F(ChestsTest, LeavingAChestInMidRattleKeepsItAndStopsNoOtherAnimation) {
  Begin("1===1===2===1");
  OpenCarousel();
  game.Tap("chest1/chestImg");
  Press("nextBtn");
  game.Wait(kRattle);
  // The carousel has moved on to the other chest, and the end of the old rattle must not bring the
  // first one back.
  EXPECT_FALSE(game.CanTap("chest1/chestImg"));

  // Belongs to the views too but not to the chests, and at 10 seconds it outlasts the rest of the
  // test. Closing the carousel may stop the rattle and nothing else.
  const Tween elsewhere = tween::Value(Views(), 0, 1, 10, [](float) {});
  game.Tap("chest2/chestImg");
  game.Wait(0.6);
  game.Tap("chests/btnClose");
  game.Wait(kRattle);
  EXPECT_TRUE(elsewhere.Running());
  EXPECT_FALSE(game.Shows("chests"));
  EXPECT_EQ(Chests().chestInfos().size(), 2);
}

TEST_F(ChestsTest, DealtCardsLieInRowsAndCountUpToWhatThePlayerOwns) {
  // Level 9 with 127 of the 130 copies needed. Five more make 132, which pays for level 10 and
  // leaves 2.
  Prefs().SetString("Player_Cards_Key", "1100===1===0===1102===9===127");
  Begin("2===2");
  OpenCarousel();
  game.Tap("chest2/chestImg");
  game.Wait(kRattle);
  // The tile begins with the count from before the chest and climbs from there.
  EXPECT_EQ(game.TextOf("dealt1102/proText"), "127/130");
  game.Tap("dealLayer");
  game.Tap("dealLayer");
  // Undisturbed, the deal may take five seconds. After two taps the prompt has to appear within
  // one.
  EXPECT_TRUE(game.WaitUntil([this] { return game.Shows("ChestTapToGoOn"); }, 1))
      << "the deal was not hurried";
  game.Wait(2);

  const auto tiles = Views().chests->GetAllInChildren<CardItemView3>();
  ASSERT_EQ(tiles.size(), 5);
  // Tiles lie three to a row, 190 apart, with 250 between the rows. The fifth is the second one of
  // the second row, which puts it at x = 0.
  EXPECT_EQ(tiles.front()->object().position(), Vec3(-190, -217, 0));
  EXPECT_EQ(tiles.back()->object().position(), Vec3(0, -467, 0));
  EXPECT_EQ(game.TextOf("dealt1102/lvText"), Localize("CardLevel", 10));
  // Level 10 is the highest, so the count stands alone without a number to reach.
  EXPECT_EQ(game.TextOf("dealt1102/proText"), "2");
  const auto fresh = Chests().GetCardInfoByID(1101);
  EXPECT_EQ(game.TextOf("dealt1101/lvText"), Localize("CardLevel", fresh->level));
  EXPECT_TRUE(game.TextOf("dealt1101/proText").starts_with(std::to_string(fresh->cardCount) + "/"));
  EXPECT_FALSE(game.Shows("dealt1101/lockImg"));

  Press("dealLayer");
  EXPECT_EQ(game.TextOf("chest2/valueText"), "1");
  EXPECT_TRUE(game.CanTap("chest2/chestImg"));
}

TEST_F(ChestsTest, TheTimedChestJoinsAnOpenCarousel) {
  Begin("2===1");
  OpenCarousel();
  game.WaitFor("gainChest", 181);
  game.Tap("btnTake");
  EXPECT_FALSE(game.CanTap("chest2/chestImg")) << "a double tap reaches the window beneath";
  game.Wait(0.5);
  // The new chest joins behind the one on display and doesn't take its place.
  EXPECT_FALSE(game.CanTap("chest0/chestImg"));
  OpenAndTakeCards("chest2");
  // One chest is left, so there is nothing to page to.
  EXPECT_FALSE(game.Shows("nextBtn"));
  OpenAndTakeCards("chest0");
  EXPECT_FALSE(game.Shows("chests"));
  EXPECT_EQ(CopiesOf(kRareMiner), 10);
}

TEST_F(ChestsTest, AnOpenPopupIsLeftAloneButAChestThatMeetsItsFlightGetsItsOwn) {
  Begin();
  game.WaitFor("gainChest", 181);
  // A chest comes every 180 seconds. The second arrives while the popup is open and must not
  // change its text, and the third is half a second away, so it comes while the first one flies
  // off after the tap.
  game.Wait(359.5);
  EXPECT_EQ(game.TextOf("desText"), Localize("GainChestDes", 1, "Wooden Chest"));
  game.Tap("btnTake");
  game.Wait(2);
  EXPECT_EQ(game.TextOf("desText"), Localize("GainChestDes", 1, "Wooden Chest"));
  EXPECT_TRUE(game.Shows("gainChest/chestImg"));
  game.Tap("btnTake");
  game.Wait(1.1);
  EXPECT_FALSE(game.Shows("gainChest"));
  // The chest that came while the popup was open counts too, though it was not announced.
  EXPECT_EQ(Chests().GetOwnCount(ChestType::Free), 3);
}

TEST_F(ChestsTest, TheCollectionPutsOwnedCardsFirstAndKeepsTheirPlaces) {
  Prefs().SetString("Player_Cards_Key", "1000===1===0===1100===1===0===1101===10===7");
  Begin();
  const auto leftToRight = [this] {
    // The map sorts the names by position. Two tiles at the same x would share a key, so an
    // overlap shows as a missing name.
    std::map<float, std::string> tiles;
    for (const auto& tile : game.Find<CardListView>().content->children()) {
      tiles[tile->position().x] = tile->name();
    }
    std::string names;
    for (const auto& [x, name] : tiles) names += name + " ";
    return names;
  };
  Press("btnCards");
  Press("card1101/qualityImg");
  // Owned cards come first, the one at level 10 before the one at level 1. The others follow with
  // the higher quality in front, 4 before 2. Choosing a card leaves this order alone.
  EXPECT_EQ(leftToRight(), "card1101 card1100 card1107 card1102 ");
  EXPECT_EQ(game.TextOf("itemBig/proText"), "7");
  Press("card1101/qualityImg");
  // A second press on the chosen card folds its button away.
  EXPECT_FALSE(game.Shows("card1101/btn"));

  Press("card1100/qualityImg");
  // No card in use was stored, yet 1100 already counts as in use, so there is nothing to press on
  // it.
  EXPECT_EQ(game.TextOf("card1100/btn"), Localize("CardUsing"));
  EXPECT_FALSE(game.CanTap("card1100/btn"));
  Press("card1107/qualityImg");
  EXPECT_TRUE(game.Shows("itemBig/lockImg"));
  EXPECT_FALSE(game.Shows("collection/btn"));

  Press("tab0");
  EXPECT_EQ(leftToRight(), "card1000 card1007 ");
  Press("cardsList/btnClose");
  Press("btnCards");
  // Opening the list anew returns to the miners and the card in use, whatever tab and card were
  // chosen before.
  EXPECT_EQ(game.TextOf("itemBig/nameText"), Localize("CardName1100"));
}

}  // namespace
}  // namespace lw::test
