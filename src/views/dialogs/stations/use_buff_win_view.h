// Starts a manager's skill after an ad.
#pragma once

#include "views/dialogs/stations/skill_ad_view.h"

namespace lw {

class UseBuffWinView : public SkillAdView {
 public:
  UseBuffWinView() : SkillAdView("UseBuff") {}

  Handle<Text> des;

 protected:
  void OnEnable() override;
  void Grant() override;
};

}  // namespace lw
