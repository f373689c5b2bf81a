/*
 * Turns each frame's touches into gesture signals through a small state machine. Update reduces
 * the touches to at most two fingers, and a newly landed finger closes the running gesture and
 * opens another. Later frames go to Follow, which tells resting, long tap and travel apart by the
 * middle of the fingers, and to FollowSpan, which reads pinch and twist from the line between
 * them. All signals draw on gesture_, and Finish sends the end signals that match whatever was
 * open.
 */
#include "engine/ui/gestures.h"

#include <array>
#include <cmath>

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/run_state.h"

namespace lw {
namespace {

constexpr float kTwistThreshold = 5;

// The first two touches that began clear of the widgets.
struct Fingers {
  std::array<const Touch*, 2> touch{};
  int count = 0;
  bool lifted = false;
  bool cancelled = false;

  explicit Fingers(std::span<const Touch> touches) {
    for (const Touch& candidate : touches) {
      // Touches after the second are skipped whole, so a third finger can neither lift nor cancel
      // the gesture.
      if (candidate.beganOverUi || count == std::ssize(touch)) continue;
      touch.at(count++) = &candidate;
      lifted |= candidate.phase == TouchPhase::Ended;
      cancelled |= candidate.phase == TouchPhase::Cancelled;
    }
  }

  const Touch& Last() const { return *touch.at(count - 1); }
  Vec2 Middle() const { return (touch[0]->position + Last().position) / 2.0F; }
  Vec2 Span() const { return Last().position - touch[0]->position; }
};

// Signed angle from the cross and dot products, so neither vector needs unit length: (1, 0) to (0,
// 1) gives +90.
float DegreesBetween(Vec2 from, Vec2 to) {
  return std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)) / Radians(1);
}

Object* Pick(Vec2 point, std::uint32_t mask) {
  const Camera* camera = mask != 0 ? Camera::Main() : nullptr;
  if (!camera) return nullptr;
  const auto hit = Raycast(camera->ScreenPointToRay(point), std::numeric_limits<float>::infinity(), mask);
  return hit ? &hit->collider->object() : nullptr;
}

}  // namespace

Gestures& Gestures::Current() { return RunState<Gestures>(); }

void Gestures::Update(std::span<const Touch> touches, float seconds) {
  const Fingers fingers(touches);
  // Leaving here sends the end signals but neither SimpleTap nor TouchUp.
  if (!enabled || fingers.count == 0 || fingers.cancelled) return Finish();

  if (fingers.Last().phase == TouchPhase::Began) {
    // The old gesture must end before Begin overwrites gesture_, which its end signals still
    // carry.
    Finish();
    span_ = fingers.Span();
    return Begin(fingers.Middle(), fingers.count);
  }
  if (phase_ == Phase::None) return;

  Follow(fingers.Middle(), seconds);
  if (fingers.count == 2) FollowSpan(fingers.Span());
  if (!fingers.lifted) return;
  // Follow has already run for this frame, so travel or a long tap reached at the last moment
  // rules out the simple tap.
  if (phase_ == Phase::Resting && fingers.count == 1) SimpleTap(gesture_);
  Finish();
  TouchUp(gesture_);
}

void Gestures::Begin(Vec2 position, int touchCount) {
  gesture_ = {.position = position, .touchCount = touchCount, .pickedObject = Pick(position, pickMask)};
  dragging_ = static_cast<bool>(gesture_.pickedObject);
  restTime_ = 0;
  phase_ = Phase::Resting;
}

// Until the touch travels, the gesture's position stays where it came down.
void Gestures::Follow(Vec2 position, float seconds) {
  // The start signal carries the landing point, and the first delta then covers the whole way:
  // landing at x 100 and moving to 120 starts at 100 and reports a delta of 20.
  if (phase_ != Phase::Travelling && glm::distance(position, gesture_.position) >= kDragThreshold) {
    if (phase_ == Phase::LongTap) LongTapEnd(gesture_);
    phase_ = Phase::Travelling;
    (dragging_ ? DragStart : SwipeStart)(gesture_);
  }

  if (phase_ == Phase::Travelling) {
    gesture_.deltaPosition = position - std::exchange(gesture_.position, position);
    if (gesture_.deltaPosition != Vec2()) (dragging_ ? Drag : Swipe)(gesture_);
  } else if (phase_ == Phase::LongTap) {
    LongTap(gesture_);
  } else if (restTime_ += seconds; restTime_ >= kLongTapTime && gesture_.touchCount == 1) {
    phase_ = Phase::LongTap;
    LongTapStart(gesture_);
  }
}

void Gestures::FollowSpan(Vec2 span) {
  // A copy keeps the pinch and twist values out of the other signals, which send gesture_.
  Gesture gesture = gesture_;
  gesture.deltaPinch = glm::length(span) - glm::length(span_);
  gesture.twistAngle = DegreesBetween(span_, span);
  pinching_ |= pinchEnabled && std::abs(gesture.deltaPinch) >= kDragThreshold;
  twisting_ |= twistEnabled && std::abs(gesture.twistAngle) >= kTwistThreshold;
  if (!pinching_ && !twisting_) return;
  // Until a threshold is passed span_ stays put, so slow changes add up: a span growing by 5 a
  // frame starts a pinch at 15. From then on the values are per frame.
  span_ = span;

  if (pinching_ && pinchEnabled && gesture.deltaPinch != 0) {
    Pinch(gesture);
    Gesture magnitude = gesture;
    magnitude.deltaPinch = std::abs(gesture.deltaPinch);
    (gesture.deltaPinch < 0 ? PinchIn : PinchOut)(magnitude);
  }
  if (twisting_ && twistEnabled && gesture.twistAngle != 0) Twist(gesture);
}

void Gestures::Finish() {
  // The state is cleared before any signal goes out, so calling this again sends nothing.
  const Phase ended = std::exchange(phase_, Phase::None);
  if (ended == Phase::LongTap) LongTapEnd(gesture_);
  if (ended == Phase::Travelling) (dragging_ ? DragEnd : SwipeEnd)(gesture_);
  if (std::exchange(pinching_, false)) PinchEnd(gesture_);
  if (std::exchange(twisting_, false)) TwistEnd(gesture_);
}

}  // namespace lw
