// Runs the tutorial's steps and remembers how far the player has come. Other views report what the player did
// through `DoNextGuide`; a step that the player could not carry out is passed over, so it never gets stuck.
#pragma once

#include <string_view>

#include "views/tutorial/guide_steps.h"
#include "views/view_base.h"

namespace lw {

class Guide;
class GuideDialogue;

class GuideController : public ViewBase {
 public:
  static bool IsFinished();

  // A step beyond the last ends the tutorial for good.
  void DoGuide(int index);
  void DoNextGuide();
  void HideGuide();
  // Passes the step that waits for the first shaft to reach its level, once it has.
  void OnShaftUpgraded();
  // Shows a one-off hint in the tutorial's dialogue box.
  void ShowHint(std::string_view text);

  int guideIndex() const { return guideIndex_; }

  Handle<Guide> guide;
  Handle<GuideDialogue> guideDialog;

 private:
  Routine Lead(GuideTarget target);
  void Finish();

  int guideIndex_ = 0;
  RoutineId leading_;
};

}  // namespace lw
