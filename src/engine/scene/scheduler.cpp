/*
 * Drives coroutines across frames: `Start` runs a routine to its first wait, `Suspend` records
 * which coroutine of the chain waits and for what, and a later `Resume` continues that one. Ended
 * fibers stay listed until the end-of-frame pass erases them, so indices hold while the loops run.
 */
#include "engine/scene/scheduler.h"

#include <algorithm>

namespace lw {

Routine::Coroutine Routine::await_suspend(Coroutine caller) const {
  coroutine_.promise().fiber = caller.promise().fiber;
  coroutine_.promise().caller = caller;
  return coroutine_;
}

void Routine::await_resume() const {
  if (coroutine_.promise().failure) std::rethrow_exception(coroutine_.promise().failure);
}

void Wait::await_suspend(Routine::Coroutine waiter) const {
  waiter.promise().fiber->Suspend(waiter, what_, seconds_);
}

bool RoutineId::Running() const { return fiber_ && !fiber_->Ended(); }

void RoutineId::Stop() const {
  if (fiber_) fiber_->Stop();
}

Fiber::Fiber(Routine routine, const Component& owner, Kind kind, const FrameTime& time)
    : routine_(std::move(routine)), waiter_(routine_->coroutine_), owner_(&owner), time_(time), kind_(kind) {
  waiter_.promise().fiber = this;
}

bool Fiber::Due(bool atEndOfFrame) const {
  if (ended_ || atEndOfFrame != (waitsFor_ == Wait::For::EndOfFrame)) return false;
  if (atEndOfFrame) return true;
  // The frame check keeps a wait of zero seconds from ending in the frame in which it began.
  return waitBegan_ < time_.frame && (waitsFor_ != Wait::For::Time || deadline_ <= time_.now + kTimeSlack);
}

void Fiber::Resume() {
  executing_ = true;
  waiter_.resume();
  executing_ = false;
  if (!ended_ && !routine_->coroutine_.done()) return;

  // Copied first, because `Stop` destroys the promise that holds it.
  const std::exception_ptr failure = routine_->coroutine_.promise().failure;
  Stop();
  if (failure) std::rethrow_exception(failure);
}

void Fiber::Suspend(Routine::Coroutine waiter, Wait::For what, float seconds) {
  const bool wokenByTime = waitsFor_ == Wait::For::Time;
  // With a deadline of 10.00, the time at 10.02 and a delta of 0.03, another one-second wait ends
  // at 11.00, not 11.02. The previous frame's time is the floor, so very short waits do not pile
  // up a backlog.
  deadline_ = (wokenByTime ? std::max(deadline_, time_.now - time_.delta) : time_.now) + seconds;
  waiter_ = waiter;
  waitsFor_ = what;
  waitBegan_ = time_.frame;
}

void Fiber::Stop() {
  ended_ = true;
  // A running coroutine must not destroy its own frame; `Resume` calls `Stop` again once control
  // is back.
  if (!executing_) routine_.reset();
}

RoutineId Scheduler::Start(Routine routine, const Component& owner, Fiber::Kind kind) {
  Fiber& fiber = *fibers_.emplace_back(std::make_unique<Fiber>(std::move(routine), owner, kind, time_));
  fiber.Resume();
  return RoutineId(fiber);
}

// The loops below go by index, because whatever a fiber runs may start more of them.

void Scheduler::Stop(const Component& owner, Fiber::Kind kind) {
  for (std::size_t i = 0; i < fibers_.size(); ++i) {
    if (fibers_[i]->Belongs(owner, kind)) fibers_[i]->Stop();
  }
}

void Scheduler::StopAll() {
  for (std::size_t i = 0; i < fibers_.size(); ++i) fibers_[i]->Stop();
}

void Scheduler::Resume(bool atEndOfFrame) {
  // The count is taken first, so fibers started during this pass are not resumed by it.
  for (std::size_t i = 0, count = fibers_.size(); i < count; ++i) {
    if (fibers_[i]->Due(atEndOfFrame)) fibers_[i]->Resume();
  }
}

void Scheduler::ResumeAtEndOfFrame() {
  Resume(true);
  std::erase_if(fibers_, [](const auto& fiber) { return fiber->Ended(); });
}

}  // namespace lw
