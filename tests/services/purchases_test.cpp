/*
 * Tests the ways in which diamonds are bought or earned: packs from the store and offers from the
 * offer wall. Purchases go through the local store's sheet to the ad manager, which credits the
 * wallet and reports the sale to attribution. The recurring question is whether diamonds are
 * credited exactly once, even if the game is killed, a second manager exists or the wallet is not
 * yet loaded.
 */
#include "core/localize.h"
#include "data/local_game_data_mgr.h"
#include "support/services_game.h"
#include "support/test_engine.h"

namespace lw {
namespace {

using test::AttributionEvents;
using testing::ElementsAre;

class PurchasesTest : public test::ServicesGame {
 protected:
  static sdk::LocalStore& Store() { return sdk::Local().store; }

  // Read when the fixture is built, so the tests compare gains and not absolute amounts.
  const int initial = Diamonds();
};

TEST_F(PurchasesTest, EachPackCreditsItsDiamondsAndSurvivesACrash) {
  int expected = initial;
  for (const int diamonds : {300, 800, 1700, 3600, 9500, 23000}) {
    Store().Purchase(std::to_string(diamonds) + "Diamonds");
    test::ConfirmPurchase(game);
    // Killed directly after the confirmation, so the credit must already be saved by then.
    game.Kill();
    game.Start();
    // The sum runs on through the loop: 300 above the initial amount, then 1100, 2800 and so on up
    // to 38900.
    EXPECT_EQ(Diamonds(), expected += diamonds);
  }
}

TEST_F(PurchasesTest, APurchaseIsAnnouncedAndReportedWithItsPrice) {
  std::string announced;
  const Subscription listening =
      TavoAdManager::purchaseCompleted().Subscribe([&](const std::string& name) { announced += name; });
  ClearRecentLog();
  Store().Purchase("800Diamonds");
  EXPECT_EQ(game.TextOf("storeSheet/price"), "$4.99");
  test::ConfirmPurchase(game);
  game.Wait(0.5);
  EXPECT_TRUE(game.ShowsText("800"));
  EXPECT_EQ(announced, "800Diamonds");
  EXPECT_THAT(AttributionEvents(), ElementsAre("af_purchase af_revenue=4.99 af_content_type=category_a "
                                               "af_content_id=800Diamonds af_currency=USD"));
}

TEST_F(PurchasesTest, CancelledAndUnknownPurchasesCreditNothing) {
  ClearRecentLog();
  Store().Purchase("800Diamonds");
  test::CancelPurchase(game);
  // A null product is ignored and leaves no event, unlike the unknown one below, which is reported
  // but credits nothing.
  Manager().OnPurchaseCompleted(nullptr);
  EXPECT_THAT(AttributionEvents(), ElementsAre());
  const sdk::Product other{"900Diamonds", "1.00"};
  Manager().OnPurchaseCompleted(&other);
  EXPECT_EQ(AttributionEvents().size(), 1U);
  EXPECT_EQ(Diamonds(), initial);
}

TEST_F(PurchasesTest, ASecondManagerRemovesItselfWithoutPayingAgain) {
  const sdk::Product pack{"300Diamonds", "1.99"};
  const Handle<TavoAdManager> second = game.stage().AddRoot("second").Add<TavoAdManager>();
  // Raised before the next frame, while the second manager is still there. Two payments would give
  // 600.
  Store().purchaseCompleted(&pack);
  game.Step();
  EXPECT_FALSE(second);
  EXPECT_EQ(Diamonds(), initial + 300);
}

TEST_F(PurchasesTest, AnOfferIsPaidOnceAtTheNextStartThatReachesTheWall) {
  Manager().ShowOfferWallPlacement(ADLocation::AdLocation_Gift);
  EXPECT_FALSE(game.Shows("offerWall"));
  Manager().ShowOfferWallPlacement(ADLocation::AdLocation_Offerwall);
  game.Tap("btnCompleteOffer");
  // The offer is complete, but its reward stays on the wall until a later start collects it.
  game.TapWhenReady("btnEarnedOk");
  Manager().ShowOfferWallPlacement(ADLocation::AdLocation_Offerwall);
  EXPECT_TRUE(game.Shows("offerWall") && !game.CanTap("btnCompleteOffer"));

  game.Kill();
  sdk::Local().offerWall.reachable = false;
  game.Start();
  game.Wait(1);
  EXPECT_FALSE(Manager().IsOfferWallPlacementReady(ADLocation::AdLocation_Offerwall));
  // The wall could not be reached at this start, so the reward is neither paid nor lost.
  EXPECT_EQ(Diamonds(), initial);

  // The first start that reaches the wall pays, shows the toast and reports it. The second finds
  // the balance spent and does nothing more.
  for (const bool first : {true, false}) {
    game.Kill();
    game.Start();
    game.Wait(0.5);
    EXPECT_EQ(Diamonds(), initial + 25);
    EXPECT_EQ(game.ShowsText(Localize("GetGameMoney", 25)), first);
    EXPECT_EQ(AttributionEvents(), first ? std::vector<std::string>{"OfferWallReward OfferWallReward=1"}
                                         : std::vector<std::string>{});
    EXPECT_EQ(sdk::Local().offerWall.Balance(), 0);
  }
}

TEST(OfferWall, ABalanceThatComesBeforeTheWalletIsAskedForOnceMoreAndPaidOnce) {
  test::TestEngine engine;
  // An earlier session's reward that still waits on the wall.
  Prefs().SetInt("local_offer_wall_balance", 25);
  int answers = 0;
  // Subscribed before the manager exists, so that the first answer is counted too.
  const Subscription counting = sdk::Local().offerWall.balanceResponse.Subscribe([&] { ++answers; });
  engine.AddRoot().Add<TavoAdManager>();
  // The balance arrives in this second, before the wallet is set up, so it cannot be paid yet.
  engine.Wait(1);
  LocalGameDataMgr::InitData();
  ZGameDataMgr::InitData();
  engine.Wait(1);
  EXPECT_EQ(answers, 2);
  // A new wallet holds 100 diamonds, and 25 are added. Paying both answers would give 150.
  EXPECT_EQ(ZGameDataMgr::_warehouseDataMgr().gameMoney(), 125);
}

}  // namespace
}  // namespace lw
