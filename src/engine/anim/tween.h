// Changes over time:
//
//   tween::Scale(window, 0, 0.3F).Eased(Ease::InBack).OnComplete(*this, &Window::Closed);
//
// A tween begins from whatever value its target has when its delay is over. It goes on while the target is
// inactive, and ends silently when the target is destroyed.
#pragma once

#include "engine/anim/ease.h"
#include "engine/scene/callback.h"
#include "engine/scene/object.h"

namespace lw {

class CanvasGroup;
class Graphic;
struct TweenState;

enum class Loop { Restart, BackAndForth };
inline constexpr int kForever = -1;

// Names a tween. Once that has ended, every operation does nothing.
class Tween {
 public:
  Tween() = default;
  explicit Tween(Handle<TweenState> state) : state_(state) {}

  // Out-quad unless set.
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  // Out and back counts as two.
  Tween Looped(int count, Loop loop = Loop::Restart) const;
  // Holds `next` back until this one completes, and returns it. Killing this one kills `next`.
  Tween Then(Tween next) const;

  template <class Owner, class Handler>
  Tween OnStart(Owner& owner, Handler handler) const {
    return SetStart(Callback<>(owner, std::move(handler)));
  }
  template <class Owner, class Handler>
  Tween OnComplete(Owner& owner, Handler handler) const {
    return SetCompletion(Callback<>(owner, std::move(handler)));
  }

  bool Running() const;
  void Kill() const;
  // Jumps to the end and runs the completion step.
  void Complete() const;

 private:
  Tween SetStart(Callback<> step) const;
  Tween SetCompletion(Callback<> step) const;

  Handle<TweenState> state_;
};

namespace tween {

// These move the local position.
Tween Move(Object& object, Vec3 to, float seconds);
Tween MoveX(Object& object, float to, float seconds);
Tween MoveY(Object& object, float to, float seconds);
Tween MoveInWorld(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, Vec3 to, float seconds);
Tween Scale(Object& object, float to, float seconds);
// Runs through the angles as given, so 720 degrees are two full turns.
Tween Rotate(Object& object, Vec3 degrees, float seconds);
Tween Rotate(Object& object, float degrees, float seconds);
// Jolts the position `vibrato` times a second, ever more weakly; each jolt goes opposite to the last, give or
// take `randomness` degrees.
Tween Shake(Object& object, float seconds, float strength, int vibrato = 10, float randomness = 90);
Tween Fade(Graphic& graphic, float alpha, float seconds);
Tween Fade(CanvasGroup& group, float alpha, float seconds);
// Hands each step's value to `apply`, for as long as `owner` lives.
Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);

// These take the object or component that the tweens were made for.
void Kill(const Tracked& target);
void Complete(const Tracked& target);
void Pause(const Tracked& target);
void Play(const Tracked& target);
// Kills the tweens of an object, of everything below it and of all their components.
void KillWithin(const Object& root);

// Called by the engine once a frame.
void Advance(float seconds);

}  // namespace tween
}  // namespace lw
