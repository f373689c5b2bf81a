// Counters that roll the number of their object's text toward each new value.
#pragma once

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/ui/text.h"
#include "shelter/framework/big_number1.h"

namespace lw::shelter {

// What both counters do. An `Animator` on the same object, if there is one, runs only during a roll.
class RollingCounter : public Component {
 public:
  static constexpr int FrameCount = 15;

  // Makes the object jolt and gives back that tween. Without it the counter does not shake.
  std::function<Tween(Object&)> shakeAnimation;

  void Initialize();
  // The first number is shown at once; later ones within `FrameCount` frames.
  void SetNumber(const BigNumber1& num);
  void EnableAnimator(bool enable);
  void TestRollingNum();

 protected:
  void OnDisable() override;
  void RestartShake();

 private:
  Routine Roll();
  void EndRoll();
  StructBigNumber NextStep() const;

  StructBigNumber _originNum;
  StructBigNumber _transitionalNum;
  StructBigNumber _targetNum = StructBigNumber::MinusOne;
  std::string targetText_;  // Kept, because the suffixes may be gone when a roll is cut short.
  Handle<Text> _text;
  Handle<Animator> _animator;
  RoutineId roll_;
  Tween shake_;
};

class FlickerCounter : public RollingCounter {
 public:
  Handle<CanvasGroup> fadeCanvas;  // That of its own object, unless set.
  float fadeTime = 1;
  Ease fadeInEase = Ease::InBack;    // Read by nothing.
  Ease fadeOutEase = Ease::OutBack;  // Read by nothing.
  Vec3 minScale{0.8F};

  void ShakeText();
  // Shows the canvas group, and two seconds later fades it away.
  void FadeIn();

 protected:
  void OnCreate() override;

 private:
  RoutineId fadeOut_;
};

class FlickerCounterTMP : public RollingCounter {
 public:
  void ShakeText() { RestartShake(); }

 protected:
  void OnFirstUpdate() override { SetNumber(BigNumber1(999, 0)); }
};

}  // namespace lw::shelter
