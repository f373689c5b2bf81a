#include "scenes/services/stand_in_screens.h"

#include "scenes/services/screens.h"
#include "sdk/local/stand_ins.h"

namespace lw {

void CloseScreen(Object& screen) { screen.SetActive(false).Destroy(); }

void ClosesScreen(Button& button, Object& screen, std::function<void()> report) {
  // The report runs while the screen still exists, and closing comes last because it destroys the
  // screen.
  button.Calls(screen, [&screen, report = std::move(report)] {
    report();
    CloseScreen(screen);
  });
}

void StandInScreens::OnCreate() {
  object().KeepAcrossScenes();
  sdk::Local().presenter = this;
}

void StandInScreens::ShowRewardedVideo() { object().Instantiate(BuildRewardedVideo, "rewardedAd"); }

void StandInScreens::ShowInterstitial() { object().Instantiate(BuildInterstitial, "interstitialAd"); }

void StandInScreens::ShowBanner(bool shown) {
  if (!shown) {
    // The handle is cleared on hiding, so repeated hide or show requests change nothing.
    if (banner_) CloseScreen(*banner_);
    banner_ = nullptr;
  } else if (!banner_) {
    banner_ = object().Instantiate(BuildBanner, "bannerAd");
    // First among the siblings, the banner lies behind the other screens.
    banner_->SetSiblingIndex(0);
  }
}

void StandInScreens::ShowPurchase(const sdk::Product& product) {
  // `product` is borrowed, so the builder has to run before this call returns.
  object().Instantiate([&product](Object& screen) { BuildPurchaseSheet(screen, product); }, "storeSheet");
}

void StandInScreens::ShowOfferWall() { object().Instantiate(BuildOfferWall, "offerWall"); }

void StandInScreens::ShowEarnedAlert(int amount) {
  object().Instantiate([amount](Object& screen) { BuildEarnedAlert(screen, amount); }, "offerEarned");
}

}  // namespace lw
