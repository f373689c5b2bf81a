// Scales a window in when it is activated, and out again when `AppUtils::Hide` closes it.
#pragma once

#include "core/closing_animation.h"
#include "engine/anim/tween.h"
#include "views/view_base.h"

namespace lw {

class CanvasGroup;

class WinAnimation : public ViewBase, public ClosingAnimation {
 public:
  void Hide() override;
  // Still active, but on its way out and deaf to taps.
  bool closing() const { return closing_; }

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SetClosing(bool closing);

  Handle<CanvasGroup> taps_;
  Tween scaling_;
  bool closing_ = false;
};

}  // namespace lw
