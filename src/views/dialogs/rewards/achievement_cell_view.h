// One chain's row in the list of achievements. A claim pays the tier's diamonds and moves the row on to the
// next tier.
#pragma once

#include <memory>

#include "views/view_base.h"

namespace lw {

class AchievementItem;
class Button;
class Image;
class Text;

class AchievementCellView : public ViewBase {
 public:
  void InitView();
  void OnStateChange();
  void GetReward();

  std::shared_ptr<AchievementItem> info;
  Handle<Text> rewardValue, achievementDes, cond, btnTxt;
  Handle<Image> icon, progress, adImage;
  Handle<Button> btn;

 protected:
  void OnFirstUpdate() override { InitView(); }

 private:
  void Claim();
  void ShowAdMark(bool shown);
};

}  // namespace lw
