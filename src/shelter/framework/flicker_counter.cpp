/*
 * Moves a displayed number toward its target over a few frames and, in one of the counters, fades
 * a canvas group in and out around it. `SetNumber` fixes the start, the target and the final text,
 * then starts the routine `Roll`, which writes intermediate values until `EndRoll` writes the
 * final one. Disabling the object in mid-roll goes straight to that end. The shake and the fade
 * run apart from the roll and can be restarted at any time.
 */
#include "shelter/framework/flicker_counter.h"

#include <cmath>

#include "engine/platform/random.h"
#include "engine/scene/object.h"
#include "engine/ui/canvas.h"

namespace lw::shelter {
namespace {

constexpr float kMostJitter = 0.1F;
constexpr float kSecondsShown = 2;
constexpr int kLargestTestNumber = 1234674559;

}  // namespace

void RollingCounter::Initialize() {
  _text = object().Get<Text>();
  _animator = object().Get<Animator>();
  EnableAnimator(false);
}

void RollingCounter::SetNumber(const BigNumber1& num) {
  if (!_text) Initialize();
  // Minus one marks a counter that has not been given a number yet.
  const bool first = _targetNum == StructBigNumber::MinusOne;
  if (!first && _targetNum == num) return;

  // The old roll must end before the fields change, because it reads the same target and origin.
  roll_.Stop();
  // Routines do not run on an inactive object, and nobody would see the roll.
  const bool rolls = !first && object().active();
  // A roll that is cut short by a new number restarts from its old target, not from the value on
  // screen: going 0 to 100 and then to 200, the text jumps to 100 first.
  _originNum = rolls ? _targetNum : num;
  _transitionalNum = _originNum;
  _targetNum = num;
  targetText_ = num.ToString();
  _text->SetText(_originNum.ToString());
  if (rolls) roll_ = Start(Roll());
}

Routine RollingCounter::Roll() {
  const bool rising = _targetNum > _originNum;
  EnableAnimator(true);
  co_await NextFrame();
  // Makes at most 14 steps; whatever distance is left is covered by `EndRoll`.
  for (int frame = 1; frame < FrameCount && _transitionalNum != _targetNum; ++frame) {
    _transitionalNum = rising ? _transitionalNum + NextStep() : _transitionalNum - NextStep();
    // A step may overshoot, for instance a step of one when less than one is left.
    if (rising ? _transitionalNum > _targetNum : _transitionalNum < _targetNum) _transitionalNum = _targetNum;
    _text->SetText(_transitionalNum.ToString());
    co_await NextFrame();
  }
  EndRoll();
}

void RollingCounter::EndRoll() {
  _transitionalNum = _targetNum;
  _text->SetText(targetText_);
  EnableAnimator(false);
}

void RollingCounter::OnDisable() {
  roll_.Stop();
  if (_text && !targetText_.empty() && _transitionalNum != _targetNum) EndRoll();
}

// The size of a step, whichever way it goes.
StructBigNumber RollingCounter::NextStep() const {
  // Measured from the origin, not from the value on screen, so the steps do not shrink as the roll
  // nears its end. For 0 to 150 a step is 10 less up to a tenth, if the random value lies between
  // 0 and 1. Distances below 15 go in steps of one.
  const StructBigNumber distance =
      _targetNum > _originNum ? _targetNum - _originNum : _originNum - _targetNum;
  if (distance.units == 0 && distance.number < FrameCount) return StructBigNumber::One;
  return distance / FrameCount * (1 - kMostJitter * CosmeticRandom().Value());
}

void RollingCounter::EnableAnimator(bool enable) {
  if (_animator) _animator->SetEnabled(enable);
}

void RollingCounter::TestRollingNum() { SetNumber(BigNumber1(CosmeticRandom().Int(0, kLargestTestNumber))); }

void RollingCounter::RestartShake() {
  shake_.Complete();
  if (shakeAnimation) shake_ = shakeAnimation(object());
}

void FlickerCounter::OnCreate() {
  if (!fadeCanvas) fadeCanvas = object().Get<CanvasGroup>();
}

// Without a `shakeAnimation` the canvas group is not shown either.
void FlickerCounter::ShakeText() {
  if (!shakeAnimation) return;
  FadeIn();
  RestartShake();
}

void FlickerCounter::FadeIn() {
  if (!fadeCanvas) return;
  // If completing an earlier fade runs its callback, that schedules a fade-out; stopping comes
  // second so that it is cancelled too.
  tween::Complete(*fadeCanvas);
  fadeOut_.Stop();
  object().SetScale(minScale);
  tween::Fade(*fadeCanvas, 1, fadeTime).OnComplete(*this, [this] {
    fadeOut_ = After(kSecondsShown, [this] { tween::Fade(*fadeCanvas, 0, fadeTime); });
  });
}

}  // namespace lw::shelter
