// The prize wheel. A spin is paid for and drawn when it starts, and its prize is paid when the wheel stops,
// which closing the dialog, a pause or a quit brings about at once.
#pragma once

#include "engine/anim/tween.h"
#include "services/tavo_ad_manager.h"
#include "views/dialog_view.h"

namespace lw {

class Button;

class DialView : public DialogView {
 public:
  void Dial();
  void DialAD();
  // The spin itself, however it was paid for.
  void OnRewardedAdCompleted(AdFinishState state);

  Handle<Object> dialImg;
  Handle<Button> btn1, btn2;
  Handle<Object> closebutton1, closebutton2;
  float wrongCickRate = 0.05F;  // The chance that an opening shows the second close button.
  int price = 20;
  float duration = 3;
  int cyclesNum = 5;

 protected:
  void OnEnable() override;
  void OnDisable() override { spin_.Complete(); }
  void OnSettle() override { spin_.Complete(); }

 private:
  void Stop(int sector);
  void AllowSpins(bool allow);

  Tween spin_;
};

}  // namespace lw
