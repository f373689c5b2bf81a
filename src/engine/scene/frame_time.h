// Game time: it moves only with the frames that run, and stands still while the game is paused.
#pragma once

#include <cstdint>

namespace lw {

inline constexpr float kLongestFrame = 1.0F / 3;
inline constexpr float kFixedStep = 0.02F;
// Sixty frames of 1/60 s must make a second, whichever way their sum was rounded.
inline constexpr double kTimeSlack = 1e-5;

struct FrameTime {
  float delta = 0;
  double now = 0;
  std::uint64_t frame = 0;
};

// Seconds that the current frame covers, at most `kLongestFrame`.
float DeltaTime();
// Seconds of game time since the run began.
double GameTime();

}  // namespace lw
