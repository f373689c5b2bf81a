/*
 * Keeps a stack of cleanup functions that `ClearRunState` calls until none is left.
 */
#include "engine/run_state.h"

#include <vector>

namespace lw {
namespace {

std::vector<void (*)()>& Cleaners() {
  static std::vector<void (*)()> cleaners;
  return cleaners;
}

}  // namespace

void detail::AtEndOfRun(void (*clear)()) { Cleaners().push_back(clear); }

void ClearRunState() {
  while (!Cleaners().empty()) {
    const auto clear = Cleaners().back();
    // Popped first, so that a cleaner may register another.
    Cleaners().pop_back();
    clear();
  }
}

}  // namespace lw
