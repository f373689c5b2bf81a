#include "engine/platform/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace lw {

double FramePacer::AwaitFrame(int framesPerSecond) {
  // Counting from when the last frame was due absorbs oversleeping; a slow frame is not made up for.
  due_ = std::max(due_ + Steady::duration(std::chrono::seconds(1)) / framesPerSecond, Steady::now());
  std::this_thread::sleep_until(due_);
  const auto now = Steady::now();
  return std::chrono::duration<double>(now - std::exchange(last_, now)).count();
}

}  // namespace lw
