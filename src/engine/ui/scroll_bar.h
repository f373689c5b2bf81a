// A knob that slides along its object's width, freely or in steps. A press or a drag moves it.
#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace lw {

class ScrollBar : public Component, public PointerTarget, public DragTarget {
 public:
  // With fewer than two steps the value is free.
  explicit ScrollBar(int steps = 0) : steps_(steps) {}

  // From 0 at the left to 1 at the right.
  float value() const { return value_; }
  void SetValue(float value);

  void OnPress(Vec2 point) override { OnDrag(point); }
  void OnDrag(Vec2 point) override;

  Event<float> changed;
  // A child, anchored to the middle.
  Handle<Object> knob;

 protected:
  void OnEnable() override { PlaceKnob(); }

 private:
  float Travel() const;
  void PlaceKnob();

  int steps_;
  float value_ = 0;
};

}  // namespace lw
