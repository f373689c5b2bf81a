// Draws the screens of the local stand-ins, above everything else and across scene loads. A screen is built
// when it is asked for and destroyed when it closes.
#pragma once

#include "sdk/local/presenter.h"

namespace lw {

class StandInScreens : public sdk::Presenter {
 public:
  void ShowRewardedVideo() override;
  void ShowInterstitial() override;
  void ShowBanner(bool shown) override;
  void ShowPurchase(const sdk::Product& product) override;
  void ShowOfferWall() override;
  void ShowEarnedAlert(int amount) override;

 protected:
  void OnCreate() override;

 private:
  Handle<Object> banner_;
};

}  // namespace lw
