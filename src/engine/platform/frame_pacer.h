// Holds real frames to a rate by sleeping, and measures the time between them.
#pragma once

#include <chrono>

namespace lw {

class FramePacer {
 public:
  // Sleeps until the next frame is due, and returns the seconds since the last one.
  double AwaitFrame(int framesPerSecond);

 private:
  using Steady = std::chrono::steady_clock;

  Steady::time_point last_ = Steady::now();
  Steady::time_point due_ = last_;
};

}  // namespace lw
