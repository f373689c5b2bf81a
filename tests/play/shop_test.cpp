#include "data/state/research_data_mgr.h"
#include "sdk/local/stand_ins.h"
#include "support/station_fixture.h"
#include "views/dialogs/shop/shop_view.h"

namespace lw::test {
namespace {

class ShopPlay : public StationFixture {
 protected:
  static int Points(SkillpointType type) { return ZGameDataMgr::_researchMgr().GetSkillpointValue(type); }
  void OpenAt(ShopType section) {
    Views().OpenShopView(section);
    game.Wait(1);
  }
};

TEST_F(ShopPlay, OpensAtTheSectionAskedForAndNeverBeyondTheEnd) {
  OpenAt(ShopType::Chest);
  const ShopView& shop = game.Find<ShopView>();
  // The content has scrolled by its own height less that of the viewport, which is the very end.
  // Any further and there would be a gap below it.
  EXPECT_NEAR(shop.content->position().y, shop.content->size().y - shop.viewport->size().y, 0.5);
  EXPECT_TRUE(game.CanTap("chest6/btnBuy"));
  Press("shopView/btnClose");
  // The cell can be had only while the shop is open. The last line of this test finds it.
  EXPECT_EQ(Views().GetFirstBoostCell(), nullptr);

  OpenAt(ShopType::SkillPoint);
  EXPECT_TRUE(game.Shows("banner2"));
  EXPECT_TRUE(game.CanTap("points1/diamondBtn"));
  EXPECT_FALSE(game.Shows("points1/tenTimes"));
  EXPECT_TRUE(game.Shows("points4/tenTimes"));
  Press("shopView/btnClose");

  OpenAt(ShopType::Boost);
  EXPECT_TRUE(game.CanTap("boost500/btnBuy"));
  EXPECT_EQ(Views().GetFirstBoostCell()->name(), "boost500");
}

TEST_F(ShopPlay, SkillPointsAreSoldForRisingCoinsAndForDiamonds) {
  SetCoins(200'000);
  SetDiamonds(540);
  Press("btnShop");
  // The first two points cost 50,000 each, so 200,000 coins become 100,000. The third would cost
  // 125,000, and its button locks.
  Pick("points1/goldBtn");
  EXPECT_EQ(game.TextOf("points1/goldCost"), "50.00K");
  Pick("points1/goldBtn");
  EXPECT_EQ(game.TextOf("points1/goldCost"), "125.00K");
  EXPECT_EQ(game.TextOf("points1/goldValue"), "100.00K");
  EXPECT_EQ(game.TextOf("points1/skillpointValue"), "2");
  EXPECT_FALSE(game.CanTap("points1/goldBtn")) << "enough for the old price, but not for the new";

  // This takes all 540 diamonds, so the same button can't be tapped again.
  Pick("points5/diamondBtn");
  EXPECT_FALSE(game.CanTap("points5/diamondBtn"));

  Restart();
  EXPECT_EQ(Points(SkillpointType::green), 2);
  EXPECT_EQ(Points(SkillpointType::red), 10);
  EXPECT_EQ(Diamonds(), 0);
  EXPECT_NEAR(Coins(), 100'000, 1);
  OpenAt(ShopType::SkillPoint);
  EXPECT_EQ(game.TextOf("points1/goldCost"), "125.00K");
}

TEST_F(ShopPlay, PointsSpentWhileTheShopWasClosedAreShownGone) {
  OpenAt(ShopType::SkillPoint);
  Press("points1/diamondBtn");
  Press("shopView/btnClose");
  // Changed behind the back of the closed shop, which must read the number anew when it opens.
  ZGameDataMgr::_researchMgr().MinusSkillPoint(SkillpointType::green, 1);
  OpenAt(ShopType::SkillPoint);
  EXPECT_EQ(game.TextOf("points1/skillpointValue"), "0");
}

TEST_F(ShopPlay, EveryDiamondPackIsCreditedAndOutlastsACrash) {
  const std::pair<int, std::string> packs[] = {{300, "$1.99"},   {800, "$4.99"},   {1700, "$9.99"},
                                               {3600, "$19.99"}, {9500, "$49.99"}, {23000, "$99.99"}};
  int expected = Diamonds();
  Press("btnDiamonds");
  for (const auto& [diamonds, price] : packs) {
    const std::string pack = std::to_string(diamonds) + "Diamonds";
    EXPECT_EQ(game.TextOf(pack + "/priceText"), price);
    Press(pack + "/btnBuy");
    ConfirmPurchase(game);
    // Adds the pack to the expected sum while comparing. The packs together bring 38,900.
    EXPECT_EQ(Diamonds(), expected += diamonds);
  }
  // A kill gives no chance to save on the way out, so each credit must have been stored by then.
  game.Kill();
  Launch();
  EXPECT_EQ(Diamonds(), expected);
}

TEST_F(ShopPlay, ACancelledPurchaseOrAnAbsentStoreCreditsNothing) {
  Press("btnDiamonds");
  Press("300Diamonds/btnBuy");
  CancelPurchase(game);
  sdk::Local().store.available = false;
  Press("300Diamonds/btnBuy");
  EXPECT_TRUE(game.ShowsText("No Internet"));
  EXPECT_FALSE(game.Shows("btnConfirmPurchase"));
  EXPECT_EQ(Diamonds(), 100);
}

TEST_F(ShopPlay, AWatchedAdAndAnOfferOfTheWallPayOnce) {
  Press("btnDiamonds");
  Press("btnWatchAd");
  SkipAd(game);
  // A skipped ad pays nothing, so the 100 of the start are untouched.
  EXPECT_EQ(Diamonds(), 100);
  Press("btnWatchAd");
  WatchAd(game);
  // The same reward is reported twice, but the balance rises only once, from 100 to 120.
  RepeatAdReward();
  EXPECT_EQ(Diamonds(), 120);

  Press("btnOfferWall");
  Press("btnCompleteOffer");
  // The second restart shows that the offer's reward isn't credited again.
  for (int start = 0; start < 2; ++start) {
    Restart();
    EXPECT_EQ(Diamonds(), 120 + sdk::LocalOfferWall::kOfferReward);
  }
}

}  // namespace
}  // namespace lw::test
