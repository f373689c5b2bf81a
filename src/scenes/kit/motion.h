// Endless small motions that bring a screen to life. They change only how an object is drawn, so they never
// disturb a layout or a tween, and cost nothing while it is out of sight.
#pragma once

#include "engine/ui/graphic.h"

namespace lw::kit {

class IdleMotion : public Visual {
 public:
  enum class Kind {
    Throb,  // Grows and shrinks by `amount` of its size.
    Bob,    // Rises and sinks by `amount` units.
    Drift,  // Goes right and left by `amount` units.
    Sway,   // Leans `amount` degrees to each side.
    Spin,   // Turns `amount` degrees in each period.
  };

  // `phase` is the share of a period by which it is ahead.
  IdleMotion(Kind kind, float amount, float period, float phase = 0)
      : kind_(kind), amount_(amount), period_(period), phase_(phase) {}

  void Adjust(Presentation& presentation) const override;

 private:
  Kind kind_;
  float amount_;
  float period_;
  float phase_;
};

}  // namespace lw::kit
