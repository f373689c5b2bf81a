// What the stand-ins ask of whoever draws their screens. A screen reports the player's choice back to its
// stand-in.
#pragma once

#include "engine/scene/component.h"
#include "sdk/store.h"

namespace lw::sdk {

class Presenter : public Component {
 public:
  virtual void ShowRewardedVideo() = 0;
  virtual void ShowInterstitial() = 0;
  virtual void ShowBanner(bool shown) = 0;
  virtual void ShowPurchase(const Product& product) = 0;
  virtual void ShowOfferWall() = 0;
  virtual void ShowEarnedAlert(int amount) = 0;
};

}  // namespace lw::sdk
