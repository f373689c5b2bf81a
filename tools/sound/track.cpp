/*
 * Turns the words of a track into notes timed in beats. Each word but a bar line moves the track
 * on by one step, and the notes it strikes can be lengthened by the steps that follow.
 */
#include "sound/track.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

#include "sound/line.h"

namespace lw::tools {
namespace {

constexpr double kBeatsPerBar = 4;
constexpr auto kNone = std::string_view::npos;

// Semitones above A4 of a name such as C5, F#3 or Bb2.
double PitchOf(std::string_view name) {
  if (name == "x") return 0;
  constexpr std::string_view kScale = "C D EF G A B";
  const size_t degree = name.empty() ? kNone : kScale.find(name.front());
  const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
  const bool hasOctave = name.size() == (accidental ? 3u : 2u) && name.back() >= '0' && name.back() <= '9';
  if (degree == kNone || !hasOctave) throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
  // A letter's place in kScale is its semitones above C, so C5 is 12 + 0 - 9 = 3, and Bb2 is -24 +
  // 11 - 9 - 1 = -23.
  return 12 * (name.back() - '4') + static_cast<int>(degree) - static_cast<int>(kScale.find('A')) +
         accidental;
}

}  // namespace

// The tolerance lets inexact steps such as 1/3 still meet a bar line.
bool IsMultiple(double beats, double of) { return std::abs(std::remainder(beats, of)) < 1e-6; }

void Track::Add(std::string_view word) {
  if (word == "|") {
    if (IsMultiple(Beats(), kBeatsPerBar)) return;
    throw std::runtime_error(fmt::format("a bar line falls at beat {}, within a bar", Beats()));
  }
  // Notes from firstHeld_ on are still held. A `.` moves it past them all, and a `-` leaves it
  // alone. With a step of 0.5, `C5 - .` makes a note of 1 beat in a track of 1.5.
  if (word != "-") firstHeld_ = notes_.size();
  if (word != "-" && word != ".") Strike(word);
  for (size_t i = firstHeld_; i < notes_.size(); ++i) notes_[i].length += style_.step;
  ++steps_;
}

void Track::Strike(std::string_view chord) {
  // `C4+E4>G4*0.5` strikes C4 and a slide from E4 to G4, both at half the track's volume. Their
  // lengths start at 0, as Add then adds the first step.
  const size_t star = chord.find('*');
  const double accent = star == kNone ? 1 : ToNumber(chord.substr(star + 1));
  std::istringstream names{std::string(chord.substr(0, star))};
  for (std::string name; std::getline(names, name, '+');) {
    const size_t slide = name.find('>');
    notes_.push_back({.instrument = style_.instrument,
                      .start = Beats(),
                      .pitch = PitchOf(name.substr(0, slide)),
                      .endPitch = PitchOf(slide == kNone ? name : name.substr(slide + 1)),
                      .volume = style_.volume * accent,
                      .pan = style_.pan});
  }
}

}  // namespace lw::tools
