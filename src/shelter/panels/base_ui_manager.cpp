/*
 * Opens and closes panels by running two tweens side by side, one on the canvas group's opacity
 * and one on the frame's scale. The tween callbacks raise the fade events, and OnEnable ties those
 * to the virtual hooks that views override. A modal panel wraps the same calls in the hub's dialog
 * bookkeeping.
 */
#include "shelter/panels/base_ui_manager.h"

#include "shelter/application_manager.h"
#include "shelter/durations.h"

namespace lw::shelter {

void BaseUIManager::Init() { fadeTime = VariablesEnums::AnimationDurationFade; }

void BaseUIManager::OnEnable() {
  Listen(_FadeInBegin, &BaseUIManager::OnFadeInBegin);
  Listen(_FadeInComplete, &BaseUIManager::OnFadeInComplete);
  Listen(_FadeOutBegin, &BaseUIManager::OnFadeOutBegin);
  Listen(_FadeOutComplete, &BaseUIManager::OnFadeOutComplete);
}

void BaseUIManager::EnableHud() {
  // First, because the end of a fade-out hides the panel.
  FinishFade();
  if (_transHud) _transHud->SetActive(true);
  // Set after FinishFade, because completing a running fade-out clears it.
  isEnable = true;
  FadeIn();
  RefreshLanguage();
}

void BaseUIManager::FadeIn() {
  FinishFade();
  fadeCanvas->blocksTaps = true;
  _UIFrame->SetScale(minScale);
  tween::Fade(*fadeCanvas, 1, fadeTime).OnStart(*this, [this] { _FadeInBegin(); }).OnComplete(*this, [this] {
    _FadeInComplete();
  });
  tween::Scale(*_UIFrame, 1, fadeTime).Eased(fadeInEase);
}

void BaseUIManager::FadeOut() {
  FinishFade();
  // A second tap must not buy or recruit again through a panel that has been closed.
  fadeCanvas->blocksTaps = false;
  tween::Fade(*fadeCanvas, 0, fadeTime).OnStart(*this, [this] { _FadeOutBegin(); }).OnComplete(*this, [this] {
    _FadeOutComplete();
  });
  tween::Scale(*_UIFrame, minScale, fadeTime).Eased(fadeOutEase);
}

// Completes the tweens instead of dropping them, so their end events still fire and the next fade
// starts from a finished state.
void BaseUIManager::FinishFade() {
  tween::Complete(*fadeCanvas);
  tween::Complete(*_UIFrame);
}

void BaseUIManager::OnFadeOutComplete() {
  if (_transHud) _transHud->SetActive(false);
  isEnable = false;
}

void ModalPanel::EnableHud() {
  Hub().SetDialog(*this);
  Hud().EnableHud();
}

void ModalPanel::DisableHud() {
  Hub().UnSetDialog(*this);
  // Goes through Close, not DisableHud, so that a view's own Close override runs too.
  Hud().Close();
}

}  // namespace lw::shelter
