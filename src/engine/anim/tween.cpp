/*
 * Runs the tweens of a run. NewTween adds a state to the list, the Tween handle adjusts it, and
 * Advance steps each one and then removes those that have ended. Ending a tween only sets a flag,
 * so steps that run during a walk over the list can kill, complete or add tweens without removing
 * any from under it.
 */
#include <cmath>

#include "engine/anim/tween_state.h"
#include "engine/run_state.h"

#include "engine/scene/frame_time.h"

namespace lw {
namespace {

struct Tweens {
  // Held by pointer so that a state stays in place when a callback makes the list grow.
  std::vector<std::unique_ptr<TweenState>> all;
};

// By index and only over those there are now, because a visit may add more.
template <class Visit>
void ForEachTween(Visit visit) {
  const auto& all = RunState<Tweens>().all;
  for (std::size_t i = 0, count = all.size(); i < count; ++i) {
    if (!all[i]->ended) visit(*all[i]);
  }
}

template <class Visit>
void ForEachTweenOf(const Tracked& target, Visit visit) {
  ForEachTween([&](TweenState& tween) {
    if (tween.target.get() == &target) visit(tween);
  });
}

void Show(TweenState& tween, float progress) {
  const float share = Eased(tween.ease, progress);
  // Writes the end value itself, as the sum could miss it by a rounding error.
  tween.write(share == 1 ? tween.to : tween.from + (tween.to - tween.from) * share);
}

void Begin(TweenState& tween) {
  if (std::exchange(tween.started, true)) return;
  // Runs before the start value is read, so a change that it makes to the target counts.
  tween.onStart();
  if (tween.read) tween.from = tween.read();
}

void Finish(TweenState& tween) {
  if (tween.ended || !tween.target) return;
  // Set before any callback runs, so that completing the tween again from one does nothing.
  tween.ended = true;
  // A tween completed during its delay has not begun yet.
  Begin(tween);
  // Two laps out and back end at the start, three at the far end. An endless tween is taken to end
  // at the start.
  const bool endsAtStart =
      tween.loop == Loop::BackAndForth && (tween.loops == kForever || tween.loops % 2 == 0);
  Show(tween, endsAtStart ? 0 : 1);
  ForEachTween([&tween](TweenState& next) {
    // Frees the tweens that wait for this one; Step would otherwise end them as orphans.
    if (next.predecessor.get() == &tween) next.chained = false;
  });
  tween.onComplete();
}

void Step(TweenState& tween, float seconds) {
  // Still chained to an ended tween means that it was killed, not completed.
  const bool orphaned = tween.chained && (!tween.predecessor || tween.predecessor->ended);
  if (!tween.target || orphaned) tween.ended = true;
  if (tween.ended || tween.paused || tween.chained) return;

  tween.elapsed += seconds;
  const double time = tween.elapsed - tween.delay;
  if (time < 0) return;
  Begin(tween);
  // The start step may have ended the tween.
  if (tween.ended) return;
  // Without a duration it finishes at once, even if endless, which also keeps the division below
  // from 0.
  if (tween.duration <= 0 || (tween.loops != kForever && time + kTimeSlack >= tween.duration * tween.loops)) {
    return Finish(tween);
  }

  // With a duration of 2, a time of 3.5 is 1.75 laps: lap 1 at 0.75, or 0.25 on the way back.
  const double laps = time / tween.duration;
  const auto lap = static_cast<std::int64_t>(laps);
  const auto progress = static_cast<float>(laps - static_cast<double>(lap));
  Show(tween, tween.loop == Loop::BackAndForth && lap % 2 == 1 ? 1 - progress : progress);
}

}  // namespace

TweenState& NewTween(const Tracked& target, const Object& object, float seconds) {
  TweenState& tween = *RunState<Tweens>().all.emplace_back(std::make_unique<TweenState>());
  tween.target = target;
  tween.object = object;
  tween.duration = seconds;
  return tween;
}

Tween Tween::Eased(Ease ease) const {
  if (state_) state_->ease = ease;
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (state_) state_->delay = seconds;
  return *this;
}

Tween Tween::Looped(int count, Loop loop) const {
  if (!state_) return *this;
  state_->loops = count;
  state_->loop = loop;
  return *this;
}

Tween Tween::Then(Tween next) const {
  // If this tween is over, `next` is not held back.
  if (!Running() || !next.state_) return next;
  next.state_->predecessor = state_;
  next.state_->chained = true;
  return next;
}

Tween Tween::SetStart(Callback<> step) const {
  if (state_) state_->onStart = std::move(step);
  return *this;
}

Tween Tween::SetCompletion(Callback<> step) const {
  if (state_) state_->onComplete = std::move(step);
  return *this;
}

bool Tween::Running() const { return state_ && !state_->ended && state_->target; }

void Tween::Kill() const {
  if (state_) state_->ended = true;
}

void Tween::Complete() const {
  if (state_) Finish(*state_);
}

namespace tween {

void Kill(const Tracked& target) {
  ForEachTweenOf(target, [](TweenState& tween) { tween.ended = true; });
}

// Finishes paused, delayed and chained tweens too, as Finish does not look at those states.
void Complete(const Tracked& target) { ForEachTweenOf(target, Finish); }

void Pause(const Tracked& target) {
  // Step returns before it adds time, so the delay stands still as well.
  ForEachTweenOf(target, [](TweenState& tween) { tween.paused = true; });
}

void Play(const Tracked& target) {
  ForEachTweenOf(target, [](TweenState& tween) { tween.paused = false; });
}

void KillWithin(const Object& root) {
  ForEachTween([&root](TweenState& tween) {
    if (tween.object && tween.object->IsWithin(root)) tween.ended = true;
  });
}

void Advance(float seconds) {
  ForEachTween([seconds](TweenState& tween) { Step(tween, seconds); });
  // Waits until the walk is over, since that goes by index and holds references.
  std::erase_if(RunState<Tweens>().all, [](const auto& tween) { return tween->ended; });
}

}  // namespace tween
}  // namespace lw
