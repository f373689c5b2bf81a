// Reads taps, swipes, drags, pinches and twists out of the touches that no widget has caught.
#pragma once

#include <cstdint>
#include <span>

#include "engine/ui/input.h"

namespace lw {

// Seconds that a finger rests before its tap becomes a long one.
inline constexpr float kLongTapTime = 1;

// In screen points. Two fingers count as the point between them.
struct Gesture {
  Vec2 position{};
  Vec2 deltaPosition{};
  int touchCount = 1;
  // By how much the fingers have parted in this frame. `PinchIn` and `PinchOut` carry its magnitude.
  float deltaPinch = 0;
  // Degrees counter-clockwise in this frame.
  float twistAngle = 0;
  // What the touch came down on, among the colliders of `Gestures::pickMask`.
  Handle<Object> pickedObject{};
};

class Gestures {
 public:
  using Signal = Event<const Gesture&>;

  static Gestures& Current();

  // Called by the engine with each frame's touches.
  void Update(std::span<const Touch> touches, float seconds);

  // A gesture that is under way when this is switched off ends without a tap.
  bool enabled = true;
  bool pinchEnabled = true;
  bool twistEnabled = true;
  std::uint32_t pickMask = 0;

  Signal SimpleTap, TouchUp;
  Signal LongTapStart, LongTap, LongTapEnd;
  // A travelling touch is a drag when it has picked an object, and a swipe otherwise. Both start from where
  // the touch came down.
  Signal SwipeStart, Swipe, SwipeEnd;
  Signal DragStart, Drag, DragEnd;
  Signal Pinch, PinchIn, PinchOut, PinchEnd;
  Signal Twist, TwistEnd;

 private:
  // A finger that is left over from a gesture of two starts nothing.
  enum class Phase { None, Resting, LongTap, Travelling };

  void Begin(Vec2 position, int touchCount);
  void Follow(Vec2 position, float seconds);
  void FollowSpan(Vec2 span);
  void Finish();

  Phase phase_ = Phase::None;
  Gesture gesture_;
  Vec2 span_{};  // From the first finger to the second.
  float restTime_ = 0;
  bool dragging_ = false;
  bool pinching_ = false;
  bool twisting_ = false;
};

}  // namespace lw
