// Mixes a score's notes into stereo, in a small room, and encodes the result.
#pragma once

#include <array>
#include <string>

#include "sound/synth.h"

namespace lw::tools {

using Stereo = std::array<Samples, 2>;

// The loudest sample is at the score's peak. What rings past the end of a loop sounds at its start, so the
// loop has no seam; any other sound ends when it has died away.
[[nodiscard]] Stereo Mix(const Score& score);

// A 16-bit WAV file.
[[nodiscard]] std::string EncodeWav(const Stereo& sound);

}  // namespace lw::tools
