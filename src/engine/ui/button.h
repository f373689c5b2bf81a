// Widgets that are tapped. They need a graphic that catches taps, on their own object or below it.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/pointer.h"

namespace lw {

class Image;

class Button : public Visual, public PointerTarget {
 public:
  // `button.Calls(view, &View::Close)`
  template <class Owner, class Handler>
  Button& Calls(Owner& owner, Handler handler) {
    tapped.Connect(owner, std::move(handler));
    return *this;
  }

  bool interactable() const { return interactable_; }
  // A button that is not interactable turns its `face` grey.
  void SetInteractable(bool interactable);

  bool Responds() const override { return interactable_ && tapped.HasHandlers(); }
  void OnPress(Vec2 /*point*/) override { pressed_ = true; }
  void OnRelease() override { pressed_ = false; }
  void OnTap() override { tapped(); }
  void Adjust(Presentation& presentation) const override;

  Event<> tapped;
  Handle<Image> face;
  // It is only drawn smaller, so that a press never disturbs a tween or a layout.
  float pressedScale = 0.94F;

 private:
  bool interactable_ = true;
  bool pressed_ = false;
};

// A switch. Toggles that name the same `group` object are a choice of one: turning one on turns the others
// off.
class Toggle : public Button {
 public:
  bool isOn() const { return on_; }
  void SetOn(bool on);

  bool Responds() const override { return interactable(); }
  void OnTap() override;

  Event<bool> changed;
  // Active while the toggle is on.
  Handle<Object> mark;
  // An object above all toggles of the group.
  Handle<Object> group;

 protected:
  void OnEnable() override { ShowMark(); }

 private:
  void ShowMark();

  bool on_ = false;
};

}  // namespace lw
