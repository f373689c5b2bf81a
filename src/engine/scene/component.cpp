/*
 * Moves a component through creation, enabling, disabling and destruction, and hands its routines
 * and timers to the stage's scheduler. `created_`, `enabled_` and the object's activity together
 * decide `running_`; `OnEnable` and `OnDisable` fire only when that result changes.
 */
#include "engine/scene/component.h"

#include "engine/platform/log.h"
#include "engine/scene/stage.h"

namespace lw {
namespace {

Routine Once(float seconds, std::function<void()> action) {
  co_await Seconds(seconds);
  action();
}

// With `firstAfter` 2 and `interval` 5, the action falls due at about 2, 7 and 12 seconds.
Routine Repeatedly(float firstAfter, float interval, std::function<void()> action) {
  co_await Seconds(firstAfter);
  for (;;) {
    action();
    co_await Seconds(interval);
  }
}

}  // namespace

Component::~Component() = default;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  // Before attachment only the flag is kept; `Object::Attach` applies it.
  if (object_) EnableOrDisable();
}

RoutineId Component::Start(Routine routine) {
  if (!object_->active()) {
    LogWarning("A routine cannot start on the inactive object {}", object_->Path());
    return {};
  }
  // Set first, because the routine runs at once up to its first wait and may call `StopRoutines`.
  hasRoutines_ = true;
  return object_->stage().scheduler_.Start(std::move(routine), *this, Fiber::Kind::Routine);
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) object_->stage().scheduler_.Stop(*this, Fiber::Kind::Routine);
}

RoutineId Component::After(float seconds, std::function<void()> action) {
  hasTimers_ = true;
  return object_->stage().scheduler_.Start(Once(seconds, std::move(action)), *this, Fiber::Kind::Timer);
}

RoutineId Component::Every(float firstAfter, float interval, std::function<void()> action) {
  hasTimers_ = true;
  return object_->stage().scheduler_.Start(Repeatedly(firstAfter, interval, std::move(action)), *this,
                                           Fiber::Kind::Timer);
}

void Component::CancelTimers() {
  if (std::exchange(hasTimers_, false)) object_->stage().scheduler_.Stop(*this, Fiber::Kind::Timer);
}

void Component::CreateIfDue() {
  if (created_ || !object_->active()) return;
  created_ = true;
  OnCreate();
}

// Looks at the state as it is now, because an earlier callback may have changed it again.
void Component::EnableOrDisable() {
  const bool shouldRun = created_ && enabled_ && object_->active();
  if (shouldRun == running_) return;
  // Stored before the callbacks, so that a nested call compares with the new state.
  running_ = shouldRun;
  if (running_) {
    object_->stage().Enlist(*this);
    OnEnable();
  } else {
    // Cleared first, so that no handler from `Listen` runs during `OnDisable`.
    subscriptions_.clear();
    OnDisable();
  }
}

void Component::Retire() {
  if (std::exchange(created_, false)) OnDestroy();
}

}  // namespace lw
