// Mouse and fingers. Events queue up between frames; each frame hands them to the widgets and shows them as
// touches to whoever polls.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/ui/composition.h"
#include "engine/ui/pointer.h"

namespace lw {

// How far a press must travel, in canvas units, to become a drag.
inline constexpr float kDragThreshold = 14;

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

// A finger, or the mouse with its button down.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
  Vec2 delta{};  // Since the previous frame.
  Vec2 origin{};
  bool beganOverUi = false;
};

// The running component nearest above an object, itself included, that is a `Target`.
template <class Target>
Component* NearestTarget(const Object* object) {
  for (; object; object = object->parent()) {
    for (const auto& component : object->components()) {
      if (component->running() && dynamic_cast<Target*>(component.get())) return component.get();
    }
  }
  return nullptr;
}

class Input {
 public:
  static Input& Current();

  // From the window or a script, in screen points. A press and its release never fall into the same frame.
  void Press(Vec2 point, int id = 0) { queue_.push_back({id, TouchPhase::Began, point}); }
  void Move(Vec2 point, int id = 0) { queue_.push_back({id, TouchPhase::Moved, point}); }
  void Release(Vec2 point, int id = 0) { queue_.push_back({id, TouchPhase::Ended, point}); }
  void Wheel(Vec2 point, float notches);
  // Ends every touch without a tap, as when the window goes away under the finger.
  void CancelTouches();
  // Nothing is waiting for a frame.
  bool Idle() const { return queue_.empty() && pendingWheel_ == 0; }

  // This frame's touches, those that have just ended included.
  std::span<const Touch> touches() const { return touches_; }
  // This frame's notches of the wheel that came down on no widget.
  float freeWheel() const { return freeWheel_; }
  Vec2 pointerPosition() const { return pointer_; }
  bool IsOverUi(Vec2 point) { return HitTest(point) != nullptr; }

  // Called by the engine at the start of a frame.
  void Dispatch();

 private:
  struct Queued {
    int id;
    TouchPhase phase;
    Vec2 point;
  };
  // Widgets follow one touch at a time.
  struct Grip {
    int id;
    Handle<Object> hit;
    Handle<Component> pressed;
    Handle<Component> dragged;
  };

  bool Apply(const Queued& event);
  void Begin(Touch& touch);
  void Follow(const Touch& touch);
  void End(const Touch& touch);
  void DispatchWheel();
  const Composition::Entry* HitTest(Vec2 point);

  Composition composition_;
  std::vector<Queued> queue_;
  std::vector<Touch> touches_;
  std::optional<Grip> grip_;
  Vec2 pointer_{};
  float pendingWheel_ = 0;
  float freeWheel_ = 0;
};

// The target that a tap on this hit would set off; null when it would do nothing.
Component* RespondingTarget(const Composition::Entry* hit);

}  // namespace lw
