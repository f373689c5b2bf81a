/*
 * Grows a window from nothing when it is enabled and shrinks it back on `Hide`, deactivating it
 * only at the end. The guide is hidden while the window grows and moves on once it stands at full
 * size.
 */
#include "views/win_animation.h"

#include "engine/ui/canvas.h"
#include "views/tutorial/guide_controller.h"

namespace lw {
namespace {

constexpr float kScaleSeconds = 0.3F;

}  // namespace

void WinAnimation::OnCreate() {
  taps_ = object().Add<CanvasGroup>();
  object().Add<RestingDetail>();
}

void WinAnimation::OnEnable() {
  guideController()->HideGuide();
  object().SetScale(0);
  scaling_ = tween::Scale(object(), 1, kScaleSeconds).Eased(Ease::OutBack).OnComplete(*this, [] {
    guideController()->DoNextGuide();
  });
}

void WinAnimation::Hide() {
  // A repeated `Hide` must not start the shrinking over.
  if (closing_ || !running()) return;
  SetClosing(true);
  scaling_.Kill();
  scaling_ = tween::Scale(object(), 0, kScaleSeconds).Eased(Ease::InBack).OnComplete(*this, [this] {
    object().SetActive(false);
  });
}

// However the window went away, nothing of this opening may reach into the next one.
void WinAnimation::OnDisable() {
  scaling_.Kill();
  object().SetScale(1);
  SetClosing(false);
}

void WinAnimation::SetClosing(bool closing) {
  closing_ = closing;
  taps_->interactable = !closing;
}

}  // namespace lw
