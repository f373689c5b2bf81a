// The window of the ad boost: every ad watched adds hours of doubled income, up to a full tank.
#pragma once

#include <optional>

#include "views/dialog_view.h"

namespace lw {

class Button;
class Image;
class Text;

class AdBoostView : public DialogView {
 public:
  void WatchAD();

  // The time held, and what it would be after one more ad.
  Handle<Image> progress1, progress2;
  Handle<Object> remaining, idle;
  Handle<Text> remainingTime, adBtnText;
  Handle<Button> adBtn;

 protected:
  void OnEnable() override;

 private:
  void OnFrame() override { RefreshTime(); }
  void RefreshTime();
  void AddTime();

  // Whether the remaining time is showing.
  bool flag = true;
  std::optional<int> shownSeconds_;
};

}  // namespace lw
