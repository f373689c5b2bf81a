// Resumes the routines and timers of all components. Game code reaches it through `Component`.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/frame_time.h"
#include "engine/scene/routine.h"

namespace lw {

class Component;

// One started routine, together with the routines that it is waiting on.
class Fiber : public Tracked, public Pooled {
 public:
  enum class Kind { Routine, Timer };

  Fiber(Routine routine, const Component& owner, Kind kind, const FrameTime& time);

  bool Ended() const { return ended_; }
  bool Belongs(const Component& owner, Kind kind) const { return owner_ == &owner && kind_ == kind; }
  bool Due(bool atEndOfFrame) const;

  void Resume();
  void Suspend(Routine::Coroutine waiter, Wait::For what, float seconds);
  void Stop();

 private:
  std::optional<Routine> routine_;
  Routine::Coroutine waiter_;
  const Component* owner_;
  const FrameTime& time_;
  Kind kind_;
  Wait::For waitsFor_ = Wait::For::NextFrame;
  std::uint64_t waitBegan_ = 0;
  double deadline_ = 0;
  bool executing_ = false;
  bool ended_ = false;
};

class Scheduler {
 public:
  explicit Scheduler(const FrameTime& time) : time_(time) {}

  RoutineId Start(Routine routine, const Component& owner, Fiber::Kind kind);
  void Stop(const Component& owner, Fiber::Kind kind);
  void StopAll();

  void ResumeWaiting() { Resume(false); }
  void ResumeAtEndOfFrame();

 private:
  void Resume(bool atEndOfFrame);

  const FrameTime& time_;
  std::vector<std::unique_ptr<Fiber>> fibers_;
};

}  // namespace lw
