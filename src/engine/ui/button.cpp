/*
 * Shows pressed and greyed buttons, and turns off the other toggles of a group when one turns on.
 * Taps and code both change a toggle through `SetOn`, which ignores an unchanged state.
 */
#include "engine/ui/button.h"

#include "engine/ui/image.h"

namespace lw {

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  if (face) face->grey = !interactable;
}

void Button::Adjust(Presentation& presentation) const {
  if (!pressed_) return;
  const Vec3 center(object().LocalRect().Center(), 0);
  Affine& toScreen = presentation.surface.toScreen;
  // Scales about the centre: with x at 100 and a scale of 0.94, 100 * 0.06 + 100 * 0.94 is 100
  // again.
  toScreen = toScreen * Affine::From(center * (1 - pressedScale), {}, Vec3(pressedScale));
}

void Toggle::SetOn(bool on) {
  if (on == on_) return;
  on_ = on;
  ShowMark();
  if (on && group) {
    for (Toggle* other : group->GetAllInChildren<Toggle>()) {
      if (other != this && other->group == group) other->SetOn(false);
    }
  }
  changed(on);
}

void Toggle::OnTap() {
  // In a group a tap can only turn a toggle on, so the chosen one stays chosen.
  SetOn(group || !on_);
  tapped();
}

void Toggle::ShowMark() {
  if (mark) mark->SetActive(on_);
}

}  // namespace lw
