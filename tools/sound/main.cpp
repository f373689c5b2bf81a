// The command line of play-score, which the build runs once for each sound and piece of music.
#include <fmt/core.h>

#include "files.h"
#include "sound/mix.h"

int main(int count, char** words) {
  using namespace lw::tools;
  if (count != 4) {
    fmt::print(stderr, "usage: play-score INSTRUMENTS SCORE OUTPUT.wav\n");
    return 2;
  }
  const char* reading = words[1];
  try {
    auto instruments = ReadInstruments(ReadFile(reading));
    reading = words[2];
    WriteFile(words[3], EncodeWav(Mix(ReadScore(ReadFile(reading), std::move(instruments)))));
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: error: {}\n", reading, error.what());
    return 1;
  }
}
