// Prices the time away from a mine and pays it out, doubled after an ad.
#pragma once

#include "core/big_number.h"
#include "services/tavo_ad_manager.h"
#include "views/dialog_view.h"

namespace lw {

class Button;
class Text;

class OfflineGainView : public DialogView {
 public:
  void RefreshView();
  void Collect();
  void CollectWithAd();
  void OnRewardedAdCompleted(AdFinishState state);
  // The seconds stay stored, and count toward the next offer.
  void Close() override;

  Handle<Text> rewardText;
  Handle<Text> awayText;
  Handle<Text> adBtnText;
  Handle<Button> adBtn;

 protected:
  void OnEnable() override { RefreshView(); }
  void OnDisable() override;

 private:
  void Pay(int times);

  BigNumber rewardValue;
};

}  // namespace lw
