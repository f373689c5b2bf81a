// The seven-day sign-in calendar: today's diamonds can be claimed once, or doubled by a video.
#pragma once

#include <vector>

#include "services/tavo_ad_manager.h"
#include "views/dialog_view.h"

namespace lw {

class Button;
class Image;
class Text;

class LoginSignView : public DialogView {
 public:
  void SignClick();
  void ADSignClick();
  void OnRewardedAdCompleted(AdFinishState state);
  void SetBtnInteractable(bool flag);

  // One of each for every day, in order.
  std::vector<Handle<Text>> dayTexts, valueTexts;
  std::vector<Handle<Image>> signedImgs, todayImgs;
  std::vector<Handle<Button>> btns;
  Handle<Text> hintText;

 protected:
  void OnEnable() override { RefreshView(); }

 private:
  void RefreshView();
  void Claim(int times);
};

}  // namespace lw
