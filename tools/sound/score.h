// A sound or a piece of music as read from its text (see assets/README.md): instruments, and notes in
// seconds.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace lw::tools {

// One ingredient of an instrument's sound.
struct Partial {
  double ratio = 1;  // Its frequency over the note's.
  double level = 1;
  double decay = 1;       // Seconds in which it falls to about a third.
  double noiseWidth = 0;  // Above 0, a band of noise this wide for its frequency, in place of a sine.
};

struct Instrument {
  std::vector<Partial> partials;
  double attack = 0.003;
  double release = 0.1;  // Seconds in which it fades once the note has ended.
  double vibratoRate = 0;
  double vibratoDepth = 0;  // Semitones.
  double bend = 0;          // Semitones off pitch at which each note starts.
  double bendTime = 1;
};

struct Note {
  std::string instrument;
  double start = 0;
  double length = 0;
  double pitch = 0;     // Semitones above A4.
  double endPitch = 0;  // Differs in a slide.
  double volume = 1;
  double pan = 0;  // From -1 (left) to 1.
};

struct Score {
  std::map<std::string, Instrument> instruments;
  std::vector<Note> notes;
  double loopLength = 0;  // 0 for a sound that plays once.
  double reverb = 0.1;
  double peak = -12;  // Decibels below full scale.
};

// Both throw on a fault, naming its line.
[[nodiscard]] std::map<std::string, Instrument> ReadInstruments(std::string_view text);
[[nodiscard]] Score ReadScore(std::string_view text, std::map<std::string, Instrument> instruments);

}  // namespace lw::tools
