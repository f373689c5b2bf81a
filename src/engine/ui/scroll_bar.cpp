/*
 * Turns a pointer position into a value from 0 to 1, snaps it to a step if there are any, then
 * moves the knob and reports the change.
 */
#include "engine/ui/scroll_bar.h"

#include <cmath>

#include "engine/ui/canvas.h"

namespace lw {

void ScrollBar::SetValue(float value) {
  value = std::clamp(value, 0.0F, 1.0F);
  if (steps_ > 1) {
    const auto gaps = static_cast<float>(steps_ - 1);
    // Five steps leave four gaps, so 0.6 becomes round(2.4) / 4 = 0.5.
    value = std::round(value * gaps) / gaps;
  }
  if (value == value_) return;
  value_ = value;
  PlaceKnob();
  changed(value);
}

void ScrollBar::OnDrag(Vec2 point) {
  if (Travel() <= 0) return;
  const float fromMiddle = ScreenToLocal(object(), point).x - object().LocalRect().Center().x;
  SetValue(0.5F + fromMiddle / Travel());
}

float ScrollBar::Travel() const { return object().size().x - (knob ? knob->size().x : 0); }

void ScrollBar::PlaceKnob() {
  if (knob) knob->SetAnchoredPosition({(value_ - 0.5F) * Travel(), knob->anchoredPosition().y});
}

}  // namespace lw
