#include "sdk/local/stand_ins.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace lw::sdk {
namespace {

class StandInsTest : public testing::Test {
 protected:
  template <class... Args>
  void Note(Event<Args...>& event, std::string word) {
    subscriptions_.push_back(event.Subscribe([this, word] { heard += word + " "; }));
  }

  test::TestEngine engine;
  std::string heard;

 private:
  // Declared last and therefore destroyed first, so no handler outlives the string it writes to.
  std::vector<Subscription> subscriptions_;
};

TEST_F(StandInsTest, AVideoGrantsOnceAndInALaterFrame) {
  LocalAdMediation& ads = Local().mediation;
  Note(ads.rewardGranted, "granted");
  Note(ads.rewardedClosed, "closed");
  Note(ads.rewardedClicked, "clicked");
  ads.Initialize("key");
  ads.ShowRewardedVideo();
  EXPECT_FALSE(ads.IsRewardedVideoAvailable());
  ads.ClickRewardedVideo();
  ads.EndRewardedVideo(true);
  // Ending the same video twice must not grant twice.
  ads.EndRewardedVideo(true);
  EXPECT_EQ(heard, "");
  engine.Step(2);
  // The order is that of the events, not of the subscriptions, which began with "granted".
  EXPECT_EQ(heard, "clicked granted closed ");
}

TEST_F(StandInsTest, TheStoreSellsOneKnownProductAtATime) {
  LocalStore& store = Local().store;
  Note(store.purchaseCompleted, "completed");
  Note(store.purchaseFailed, "failed");
  store.catalogue = [](std::string_view name) {
    return name == "known" ? std::optional(Product{"known", "1"}) : std::nullopt;
  };
  // The unknown name fails. The first "known" opens a purchase, and the second finds it still open
  // and adds no word.
  for (const char* name : {"unknown", "known", "known"}) store.Purchase(name);
  store.EndPurchase(true);
  store.EndPurchase(true);
  store.available = false;
  // An unavailable store refuses even a product it knows, which gives the last "failed".
  store.Purchase("known");
  EXPECT_EQ(heard, "");
  engine.Step();
  EXPECT_EQ(heard, "failed completed failed ");
}

TEST_F(StandInsTest, TheOfferWallPaysAnOfferOnceAndRefusesToOverspend) {
  LocalOfferWall& wall = Local().offerWall;
  Note(wall.earnedCurrency, "earned");
  Note(wall.spendResponse, "spent");
  Note(wall.spendFailed, "refused");
  wall.Connect();
  engine.Step();
  const Placement placement = wall.CreatePlacement("wall").value();
  wall.RequestContent(placement);
  engine.Step();
  wall.ShowContent(placement);
  wall.CompleteOffer();
  wall.CompleteOffer();
  // One more than the single paid offer holds. The refusal must leave the balance alone, so that
  // the spending of 5 still succeeds.
  wall.SpendCurrency(wall.kOfferReward + 1);
  wall.SpendCurrency(5);
  engine.Step();
  EXPECT_EQ(heard, "earned refused spent ");
  EXPECT_EQ(wall.Balance(), wall.kOfferReward - 5);
}

}  // namespace
}  // namespace lw::sdk
