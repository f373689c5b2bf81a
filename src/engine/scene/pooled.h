// Recycled memory for the small things that come and go all the time (routines, tweens), so that a frame in
// steady state allocates nothing. Main thread only.
#pragma once

#include <cstddef>

namespace lw {

struct Pooled {
  static void* operator new(std::size_t size);
  static void operator delete(void* memory, std::size_t size);
};

}  // namespace lw
