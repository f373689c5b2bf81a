// What a component inherits, besides `Component`, to receive the pointer. Positions are screen points.
#pragma once

#include "engine/math.h"

namespace lw {

// Gets the presses that hit a graphic on its object, or one below it that no other target is nearer to.
class PointerTarget {
 public:
  // False while a tap would do nothing. It still keeps the tap from whatever lies beneath.
  virtual bool Responds() const { return true; }

  virtual void OnPress(Vec2 /*point*/) {}
  // The press has ended, in whatever way.
  virtual void OnRelease() {}
  // After the release, when that came over the same target and no drag had begun.
  virtual void OnTap() {}

 protected:
  ~PointerTarget() = default;
};

// Gets the drags that begin on or below its object, and the wheel.
class DragTarget {
 public:
  // A drag that is refused goes to the next target above.
  virtual bool AcceptsDrag(Vec2 /*direction*/) const { return true; }

  // A press has come down, and may or may not become a drag.
  virtual void OnGrab() {}
  virtual void OnDragBegin(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  virtual void OnDragEnd() {}
  // Positive notches turn the wheel away from the player. Returns whether it was used.
  virtual bool OnWheel(float /*notches*/) { return false; }

 protected:
  ~DragTarget() = default;
};

// For things in the world that are tapped through ray casts, so that an inspection lists them too.
class WorldTapTarget {
 public:
  // Whether a tap here that no widget catches would now reach this object.
  virtual bool ReachedByTapAt(Vec2 point) const = 0;

 protected:
  ~WorldTapTarget() = default;
};

}  // namespace lw
