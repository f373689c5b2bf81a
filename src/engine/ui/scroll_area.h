// A viewport through which a larger child is moved by drag or wheel. It glides on after a fling and springs
// back from its ends. Give the object a `Clip`, and a graphic that catches taps.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace lw {

enum class Axis { Horizontal, Vertical };

class ScrollArea : public Component, public DragTarget {
 public:
  explicit ScrollArea(Axis axis = Axis::Vertical) : axis_(axis == Axis::Vertical ? 1 : 0) {}

  // How far the content has moved from its start (the top, or the left), and how far it can.
  float offset() const;
  float range() const;
  // Jumps there, within the range, and stops.
  void ScrollTo(float target);
  void StopMovement();

  bool AcceptsDrag(Vec2 direction) const override;
  void OnGrab() override { StopMovement(); }
  void OnDragBegin(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnDragEnd() override { dragging_ = false; }
  bool OnWheel(float notches) override;

  // A child. Others may move it too, with a tween for example.
  Handle<Object> content;
  // Off: the content stops dead at its ends.
  bool elastic = true;

 protected:
  void OnDisable() override;
  void OnLateFrame() override;

 private:
  void Glide(float seconds);
  void Shift(float distance);
  float Overshoot() const;
  float Along(Vec2 screenPoint) const;

  int axis_;
  bool dragging_ = false;
  float lastPointer_ = 0;
  float draggedThisFrame_ = 0;
  float velocity_ = 0;
  float wheelBacklog_ = 0;
};

}  // namespace lw
