// Makes the samples of one note by adding up its instrument's sines and bands of noise.
#pragma once

#include <vector>

#include "sound/score.h"

namespace lw::tools {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

[[nodiscard]] constexpr size_t SampleAt(double seconds) {
  return static_cast<size_t>(seconds * kSampleRate + 0.5);
}

// The samples begin and end in silence, and leave the note's volume and pan to the mix. `seed` picks the
// noise.
[[nodiscard]] Samples Synthesise(const Instrument& instrument, const Note& note, unsigned seed);

}  // namespace lw::tools
