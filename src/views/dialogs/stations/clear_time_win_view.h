// Ends the rest that follows a manager's skill, after an ad.
#pragma once

#include "views/dialogs/stations/skill_ad_view.h"

namespace lw {

class ClearTimeWinView : public SkillAdView {
 public:
  ClearTimeWinView() : SkillAdView("ClearBuffTime") {}

  // What the station yields in the time that the skill lasts.
  Handle<Text> increaseValue;
  Handle<Object> increase;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Grant() override;
};

}  // namespace lw
