/*
 * Replays queued pointer events as per-frame touches and leads one touch at a time through the
 * widgets. Dispatch drops the touches that ended in the previous frame, applies events until one
 * has to wait, and then hands out the wheel. Apply updates touches_ and passes each change on to
 * Begin, Follow and End. Those three share grip_, which records the touch that holds a widget and
 * what it has pressed or dragged.
 */
#include "engine/ui/input.h"

#include "engine/run_state.h"
#include "engine/scene/stage.h"

namespace lw {
namespace {

template <class Target>
Target* As(const Handle<Component>& component) {
  // The target interfaces are not bases of Component, so only a dynamic_cast can cross over to
  // them. Null passes through as null.
  return dynamic_cast<Target*>(component.get());
}

bool IsOver(const Touch& touch) {
  return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled;
}

// Offers something to the drag targets above an object, nearest first, and returns the one that takes it.
template <class Takes>
Component* OfferToDragTargets(const Object* object, Takes takes) {
  while (Component* target = NearestTarget<DragTarget>(object)) {
    if (takes(*As<DragTarget>(target))) return target;
    object = target->object().parent();
  }
  return nullptr;
}

}  // namespace

Component* RespondingTarget(const Composition::Entry* hit) {
  if (!hit || !hit->presentation.interactable) return nullptr;
  Component* target = NearestTarget<PointerTarget>(hit->object);
  // The nearest target decides alone: when it does not respond, none further up is asked.
  return target && As<PointerTarget>(target)->Responds() ? target : nullptr;
}

Input& Input::Current() { return RunState<Input>(); }

void Input::Wheel(Vec2 point, float notches) {
  pointer_ = point;
  pendingWheel_ += notches;
}

void Input::CancelTouches() {
  queue_.clear();
  // Clearing first discards presses that have not begun. The cancellations take effect in the next
  // Dispatch, where those for touches already over find no touch and are used up.
  for (const Touch& touch : touches_) queue_.push_back({touch.id, TouchPhase::Cancelled, touch.position});
}

void Input::Dispatch() {
  std::erase_if(touches_, IsOver);
  for (Touch& touch : touches_) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {};
  }

  // The first event that waits holds back all later ones, whatever their touch, which keeps their
  // order. Each event is copied before use because a handler may queue more and reallocate the
  // queue. A handler may also shorten it through CancelTouches, hence the bound on the erase.
  std::ptrdiff_t applied = 0;
  while (applied < std::ssize(queue_) && Apply(Queued(queue_[applied]))) ++applied;
  queue_.erase(queue_.begin(), queue_.begin() + std::min(applied, std::ssize(queue_)));
  DispatchWheel();
}

// False when the event has to wait, because its touch has already begun or ended in this frame.
bool Input::Apply(const Queued& event) {
  const auto touch = std::ranges::find(touches_, event.id, &Touch::id);
  const bool known = touch != touches_.end();
  if (known && (touch->phase == TouchPhase::Began || IsOver(*touch))) return false;

  pointer_ = event.point;
  if (!known) {
    // A move or release without a known touch, such as a hovering mouse, only updates the pointer.
    if (event.phase != TouchPhase::Began) return true;
    Begin(touches_.emplace_back(Touch{.id = event.id, .position = event.point, .origin = event.point}));
    return true;
  }
  if (event.phase == TouchPhase::Began) {
    // Its release was lost: that touch is dropped, and the new one begins in the next frame.
    touch->phase = TouchPhase::Cancelled;
    End(*touch);
    return false;
  }

  // Several moves can arrive in one frame, so they add up: 5 and then 3 give 8.
  touch->delta += event.point - touch->position;
  touch->position = event.point;
  touch->phase = event.phase;
  // Follow comes before End, so a release that lands past the threshold can still become a drag
  // and not a tap.
  Follow(*touch);
  if (IsOver(*touch)) End(*touch);
  return true;
}

void Input::Begin(Touch& touch) {
  const Composition::Entry* hit = HitTest(touch.position);
  // Set even when another touch holds the grip or the hit is not interactable, since Gestures
  // relies on it to leave such touches alone.
  touch.beganOverUi = hit != nullptr;
  if (grip_ || !hit || !hit->presentation.interactable) return;

  grip_ = Grip{.id = touch.id, .hit = hit->object, .pressed = RespondingTarget(hit)};
  if (auto* draggable = As<DragTarget>(NearestTarget<DragTarget>(hit->object))) draggable->OnGrab();
  if (auto* pressed = As<PointerTarget>(grip_->pressed)) pressed->OnPress(touch.position);
}

void Input::Follow(const Touch& touch) {
  if (!grip_ || grip_->id != touch.id) return;
  const Vec2 travel = touch.position - touch.origin;
  // While every target refuses, the press stays alive and the offer is repeated on later moves.
  // Once one accepts, the press is released and emptied, so End sends no tap.
  if (!grip_->dragged && glm::length(travel) >= kDragThreshold) {
    grip_->dragged = OfferToDragTargets(grip_->hit.get(),
                                        [travel](DragTarget& target) { return target.AcceptsDrag(travel); });
    if (!grip_->dragged) return;
    if (auto* pressed = As<PointerTarget>(std::exchange(grip_->pressed, {}))) pressed->OnRelease();
    As<DragTarget>(grip_->dragged)->OnDragBegin(touch.origin);
  }
  if (grip_->dragged && grip_->dragged->running()) As<DragTarget>(grip_->dragged)->OnDrag(touch.position);
}

void Input::End(const Touch& touch) {
  if (!grip_ || grip_->id != touch.id) return;
  // The grip is emptied before any callback runs, so a handler finds no touch being held.
  const Grip grip = *std::exchange(grip_, std::nullopt);
  if (auto* dragged = As<DragTarget>(grip.dragged)) dragged->OnDragEnd();

  auto* pressed = As<PointerTarget>(grip.pressed);
  if (!pressed) return;
  pressed->OnRelease();
  // The hit test follows OnRelease and uses the release point, so a target that has moved away or
  // stopped responding gets no tap.
  if (touch.phase == TouchPhase::Ended && RespondingTarget(HitTest(touch.position)) == grip.pressed.get()) {
    pressed->OnTap();
  }
}

void Input::DispatchWheel() {
  freeWheel_ = 0;
  const float notches = std::exchange(pendingWheel_, 0);
  if (notches == 0) return;
  const Composition::Entry* hit = HitTest(pointer_);
  if (!hit) {
    freeWheel_ = notches;
  } else if (hit->presentation.interactable) {
    // Over a hit that is not interactable, the notches are swallowed: they are neither offered nor
    // left free.
    OfferToDragTargets(hit->object, [notches](DragTarget& target) { return target.OnWheel(notches); });
  }
}

const Composition::Entry* Input::HitTest(Vec2 point) {
  // Composed afresh for each query, so changes made by earlier handlers in the same frame count.
  composition_.Compose(Stage::Current().root());
  return composition_.HitTest(point);
}

}  // namespace lw
