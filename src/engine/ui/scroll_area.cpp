#include "engine/ui/scroll_area.h"

#include <cmath>

#include "engine/anim/tween.h"
#include "engine/ui/canvas.h"

namespace lw {
namespace {

// Rates, per second, at which what is left of each of these dies away.
constexpr float kGlideDecay = 3;
constexpr float kOvershootDecay = 14;
constexpr float kWheelDecay = 18;
constexpr float kVelocityMemoryDecay = 25;

constexpr float kSlowestGlide = 12;
constexpr float kNegligible = 0.1F;
constexpr float kWheelNotch = 110;
// Pulled this far beyond an end, the content no longer follows the finger at all.
constexpr float kLongestPull = 140;

float ShareGone(float rate, float seconds) { return 1 - std::exp(-rate * seconds); }

// The part of a remaining distance to cover in this frame.
float Approach(float distance, float rate, float seconds) {
  return std::abs(distance) < kNegligible ? distance : distance * ShareGone(rate, seconds);
}

}  // namespace

float ScrollArea::offset() const {
  const Rect view = object().LocalRect();
  const Rect inner = content->LocalRect();
  const Vec3 position = content->position();
  return axis_ == 1 ? position.y + inner.max.y - view.max.y : view.min.x - (position.x + inner.min.x);
}

float ScrollArea::range() const { return std::max(0.0F, content->size()[axis_] - object().size()[axis_]); }

void ScrollArea::ScrollTo(float target) {
  StopMovement();
  Shift(std::clamp(target, 0.0F, range()) - offset());
}

void ScrollArea::StopMovement() {
  velocity_ = 0;
  wheelBacklog_ = 0;
}

bool ScrollArea::AcceptsDrag(Vec2 direction) const {
  // A drag across the axis is left to an outer area that runs that way; without one it is still no tap.
  const Object* parent = object().parent();
  const bool across = std::abs(direction[axis_]) < std::abs(direction[1 - axis_]);
  return content && !(across && parent && parent->GetInParents<ScrollArea>());
}

void ScrollArea::OnDragBegin(Vec2 point) {
  tween::Kill(*content);
  dragging_ = true;
  lastPointer_ = Along(point);
}

void ScrollArea::OnDrag(Vec2 point) {
  const float pointer = Along(point);
  const float distance = pointer - std::exchange(lastPointer_, pointer);
  draggedThisFrame_ += distance;

  const float before = Overshoot();
  Shift(distance);
  const float pull = Overshoot() - before;
  if (pull * Overshoot() <= 0) return;
  const float slack = elastic ? std::max(0.0F, kLongestPull - std::abs(before)) : 0;
  Shift(pull * slack / (2 * kLongestPull + std::abs(pull)) - pull);
}

bool ScrollArea::OnWheel(float notches) {
  if (!content) return false;
  velocity_ = 0;
  wheelBacklog_ = std::clamp(wheelBacklog_ - notches * kWheelNotch, -offset(), range() - offset());
  return true;
}

void ScrollArea::OnDisable() {
  StopMovement();
  dragging_ = false;
}

void ScrollArea::OnLateFrame() {
  const float seconds = DeltaTime();
  if (!content || seconds <= 0) return;
  const float dragged = std::exchange(draggedThisFrame_, 0);
  if (dragging_ || dragged != 0) {
    velocity_ = Lerp(velocity_, dragged / seconds, ShareGone(kVelocityMemoryDecay, seconds));
  } else {
    Glide(seconds);
  }
}

void ScrollArea::Glide(float seconds) {
  const float wheeled = Approach(wheelBacklog_, kWheelDecay, seconds);
  wheelBacklog_ -= wheeled;
  Shift(wheeled + velocity_ * seconds);

  const float overshoot = Overshoot();
  Shift(elastic ? -Approach(overshoot, kOvershootDecay, seconds) : -overshoot);
  velocity_ *= 1 - ShareGone(overshoot == 0 ? kGlideDecay : 3 * kOvershootDecay, seconds);
  if (std::abs(velocity_) < kSlowestGlide) velocity_ = 0;
}

void ScrollArea::Shift(float distance) {
  Vec2 position = content->anchoredPosition();
  position[axis_] += axis_ == 1 ? distance : -distance;
  content->SetAnchoredPosition(position);
}

float ScrollArea::Overshoot() const { return offset() - std::clamp(offset(), 0.0F, range()); }

// Grows in the direction in which a finger moves to scroll onward.
float ScrollArea::Along(Vec2 screenPoint) const {
  const Vec2 local = ScreenToLocal(object(), screenPoint);
  return axis_ == 1 ? local.y : -local.x;
}

}  // namespace lw
