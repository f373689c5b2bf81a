// Runs the tutorial's steps and remembers how far the player has come.
#pragma once

#include <string_view>

#include "views/view_base.h"

namespace lw {

class GuideController : public ViewBase {
 public:
  static bool IsFinished();

  void DoGuide(int index);
  void DoNextGuide();
  void HideGuide();
  // Passes the step that waits for the first shaft to reach its level, once it has.
  void OnShaftUpgraded();
  // Shows a one-off hint in the tutorial's dialogue box.
  void ShowHint(std::string_view text);
};

}  // namespace lw
