// State that lasts for one run of a game. Classes with static interfaces keep theirs here and not in static
// variables, so that one process can play, quit and start again from nothing.
#pragma once

#include <memory>

namespace lw {

namespace detail {
void AtEndOfRun(void (*clear)());
}

// The run's one `T`, made on first use.
template <class T>
T& RunState() {
  static std::unique_ptr<T> state;
  if (!state) [[unlikely]] {
    state = std::make_unique<T>();
    detail::AtEndOfRun([] { state.reset(); });
  }
  return *state;
}

// Destroys all run state, newest first.
void ClearRunState();

}  // namespace lw
