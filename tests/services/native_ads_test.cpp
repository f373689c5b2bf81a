/*
 * Tests the panel that shows a native ad inside a window: when ads are requested and shown, and
 * which taps count as clicks on them. The fixture builds a window with the panel and a close
 * button above it, and fills the ads from the house ads. Switching the window off and on stands
 * for closing and reopening it, which is what makes the panel ask for another ad.
 */
#include "services/native_ads.h"

#include <gtest/gtest.h>

#include "engine/render/collider.h"
#include "engine/render/material.h"
#include "engine/ui/canvas.h"
#include "scenes/kit/kit.h"
#include "scenes/services/house_ads.h"
#include "scenes/services/services.h"
#include "sdk/local/stand_ins.h"
#include "services/native_ad_manager.h"
#include "services/native_ads_box_collider.h"
#include "support/test_engine.h"

namespace lw {
namespace {

class NativeAdsTest : public testing::Test {
 protected:
  NativeAdsTest() {
    source.compose = [](sdk::NativeAd& ad) { HouseAd::Next().Fill(ad); };
    engine.AddRoot().Add<NativeAdManager>();
  }

  // A window with the panel in its middle and a close button just above that.
  void OpenWindow(const std::string& closeName) {
    // The panel, the button and their handlers are set up while the window is being built. The
    // watcher is looked up afterwards, among the finished children.
    window = engine.AddRoot().Instantiate([&](Object& object) {
      ads = AddNativeAdPanel(object, kit::Sized(kNativeAdSize.x, kNativeAdSize.y)).Get<NativeAds>();
      close =
          kit::CloseButton(object, closeName, kit::At(-170, 140, 68, 68)).Calls(object, [this] { ++closes; });
    });
    watcher = window->GetInChildren<NativeAdsBoxCollider>();
  }

  void Reopen() { window->SetActive(false).SetActive(true); }

  test::TestEngine engine;
  sdk::LocalNativeAds& source = sdk::Local().nativeAds;
  Handle<Object> window;
  Handle<NativeAds> ads;
  Handle<NativeAdsBoxCollider> watcher;
  Handle<Button> close;
  int closes = 0;
};

TEST_F(NativeAdsTest, EachAdIsShownOnceAndClosingAsksForOneMore) {
  OpenWindow("btnClose");
  // The two waits bracket the delay: nothing is shown after 0.9 seconds, and the ad is there after
  // 1.1.
  engine.Wait(0.9F);
  EXPECT_FALSE(ads->rootTrans->active());
  engine.Wait(0.2F);
  EXPECT_TRUE(ads->rootTrans->active());
  EXPECT_EQ(ads->t_title->text(), "Canary Coffee");
  EXPECT_FLOAT_EQ(ads->rateImage->material->GetFloat(Material::kProgress), 0.9F);

  // Two quick reopenings must lead to one further request, so the count ends at 2 and not at 3.
  Reopen();
  Reopen();
  engine.Step();
  EXPECT_FALSE(ads->rootTrans->active());
  engine.Wait(5);
  EXPECT_EQ(source.requests(), 2);
  EXPECT_EQ(ads->t_title->text(), "Mole Express");
}

TEST_F(NativeAdsTest, AFailedLoadIsRetriedOnlyAfterThePanelCloses) {
  // Without a composer the source has no ad to give, and the load fails.
  const auto compose = std::exchange(source.compose, nullptr);
  OpenWindow("btnClose");
  engine.Wait(2);
  source.compose = compose;
  // Ads can be had again by now, but the open panel does not try by itself.
  engine.Wait(5);
  EXPECT_FALSE(ads->rootTrans->active());
  Reopen();
  engine.Wait(2);
  EXPECT_TRUE(ads->rootTrans->active());
}

TEST_F(NativeAdsTest, InOurPanelOnlyThePictureCountsAsTheAd) {
  OpenWindow("btnClose");
  engine.Wait(2);
  // The button stands outside the picture, so this tap closes without being counted as a click on
  // the ad.
  engine.Tap(close->object());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(source.clicks(), 0);
  EXPECT_FALSE(watcher->isAdClick);

  engine.Tap(ads->img_mainAds->object());
  EXPECT_EQ(source.clicks(), 1);
  EXPECT_TRUE(watcher->isAdClick);
}

TEST_F(NativeAdsTest, AtFullSizeTheColliderHoldsItsCloseButtonBackForOneTap) {
  OpenWindow("btn_close2");
  // At full scale the collider reaches over the close button and takes the first tap.
  watcher->object().SetScale(1);
  // The count of closes shows who got the tap: it stays at 0 after the first and becomes 1 after
  // the second, then goes from 1 to 2. The second round proves that reopening restores the
  // collider's reach.
  for (int opening = 0; opening < 2; ++opening) {
    engine.Wait(2);
    engine.Tap(close->object());
    EXPECT_EQ(closes, opening);
    EXPECT_TRUE(watcher->isAdClick);
    // The collider shrinks shortly after it was tapped, which frees the button.
    engine.Wait(0.2F);
    EXPECT_EQ(watcher->object().Get<BoxCollider>()->size.y, 360);
    engine.Tap(close->object());
    EXPECT_EQ(closes, opening + 1);
    Reopen();
  }
}

}  // namespace
}  // namespace lw
