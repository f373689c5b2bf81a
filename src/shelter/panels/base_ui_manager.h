// Every panel is a pair: a controller that holds what is shown and is all that other code calls, and a view
// that owns the widgets. These are the bases of both.
#pragma once

#include "core/singleton.h"
#include "engine/anim/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "shelter/i_dialog.h"

namespace lw::shelter {

// Shows and hides a panel with a fade and a scale. It stands on an object that stays active.
class BaseUIManager : public Component {
 public:
  Handle<Object> _transHud;  // Active while the panel can be seen. May be absent.
  Handle<Object> _UIFrame;
  Handle<CanvasGroup> fadeCanvas;
  float fadeTime = 0.5F;
  Vec3 minScale{0.8F};
  Ease fadeInEase = Ease::InBack;
  Ease fadeOutEase = Ease::OutBack;
  bool isEnable = false;  // From `EnableHud` to the end of the fade-out.
  Event<> _FadeInBegin, _FadeInComplete, _FadeOutBegin, _FadeOutComplete;

  virtual void Init();
  virtual void EnableHud();
  virtual void DisableHud() { FadeOut(); }
  virtual void Close() { DisableHud(); }
  // Writes all texts and values.
  virtual void RefreshLanguage() {}

 protected:
  virtual void FadeIn();
  virtual void FadeOut();
  virtual void OnFadeInBegin() {}
  virtual void OnFadeInComplete() {}
  virtual void OnFadeOutBegin() {}
  virtual void OnFadeOutComplete();

  void OnEnable() override;
  void OnFirstUpdate() override { Init(); }

 private:
  void FinishFade();
};

// A view that keeps the timing which its builder gave it.
class PanelHud : public BaseUIManager {
 protected:
  void OnFirstUpdate() override {}
};

// A controller's part in the rule that at most one panel is modal.
class ModalPanel : public IDialog {
 public:
  void EnableHud() override;
  void DisableHud() override;

 protected:
  ~ModalPanel() = default;
  virtual BaseUIManager& Hud() const = 0;
};

// For other code to reach; it has no behaviour.
class BaseUICanvas : public Singleton<BaseUICanvas> {
 public:
  Handle<Object> rectTransform;
  Handle<Canvas> canvas;
  Handle<Button> testBtn;
};

}  // namespace lw::shelter
