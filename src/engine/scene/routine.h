// Work that spans frames, written top to bottom as a coroutine:
//
//   Routine Door::Swing() {
//     co_await Seconds(1);
//     co_await Creak();  // another routine, run to its end
//   }
//
// `Component::Start` runs one up to its first wait. Take parameters by value: the caller's are gone by then.
#pragma once

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/scene/handle.h"
#include "engine/scene/pooled.h"

namespace lw {

class Fiber;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Coroutine ended) noexcept { return ended.promise().caller; }
  };

  struct promise_type : Pooled {
    Fiber* fiber = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };

  Routine(Routine&& other) noexcept : coroutine_(std::exchange(other.coroutine_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (coroutine_) coroutine_.destroy();
  }

  bool await_ready() const { return false; }
  Coroutine await_suspend(Coroutine caller) const;
  void await_resume() const;

 private:
  friend class Fiber;
  explicit Routine(Coroutine coroutine) : coroutine_(coroutine) {}

  Coroutine coroutine_;
};

// What a routine waits for. Every wait but the one for the end of the frame ends in a later frame.
class [[nodiscard]] Wait {
 public:
  enum class For { NextFrame, Time, EndOfFrame };

  explicit Wait(For what, float seconds = 0) : what_(what), seconds_(seconds) {}

  bool await_ready() const { return false; }
  void await_suspend(Routine::Coroutine waiter) const;
  void await_resume() const {}

 private:
  For what_;
  float seconds_;
};

inline Wait NextFrame() { return Wait(Wait::For::NextFrame); }
// One timed wait after another counts from the earlier one's deadline, so that a repeating wait does not
// drift.
inline Wait Seconds(float seconds) { return Wait(Wait::For::Time, seconds); }
// Ends after this frame's layout.
inline Wait EndOfFrame() { return Wait(Wait::For::EndOfFrame); }

// Names a routine or timer that was started.
class RoutineId {
 public:
  RoutineId() = default;
  explicit RoutineId(Handle<Fiber> fiber) : fiber_(fiber) {}

  bool Running() const;
  // From inside the routine itself, this takes effect at its next wait.
  void Stop() const;

 private:
  Handle<Fiber> fiber_;
};

}  // namespace lw
