/*
 * Parses the instrument and score texts, and turns tracks counted in beats into one list of notes
 * in seconds. Lines are read in order, so an instrument, phrase or track must come before what
 * uses it. Tempo, swing and loop are only stored as they are read, and take effect for the whole
 * score in Finish.
 */
#include "sound/score.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "sound/line.h"
#include "sound/track.h"

namespace lw::tools {
namespace {

[[noreturn]] void Unknown(std::string_view kind, std::string_view word) {
  throw std::runtime_error(fmt::format("unknown {} \"{}\"", kind, word));
}

// A braced list is evaluated from left to right, so the words are taken in order; the arguments of
// a plain call have no such promise. `sine 2 0.5 0.3` gives ratio 2, level 0.5 and decay 0.3, and
// leaves noiseWidth at 0, by which Synthesise tells a sine from noise.
void ReadProperty(const std::string& keyword, Line& line, Instrument& instrument) {
  if (keyword == "sine") {
    instrument.partials.push_back({line.Positive(), line.Positive(), line.Positive()});
  } else if (keyword == "noise") {
    instrument.partials.push_back({line.Positive(), line.Positive(), line.Positive(), line.Positive()});
  } else if (keyword == "attack") {
    instrument.attack = line.Positive();
  } else if (keyword == "release") {
    instrument.release = line.Positive();
  } else if (keyword == "vibrato") {
    instrument.vibratoRate = line.Positive();
    instrument.vibratoDepth = line.Positive();
  } else if (keyword == "bend") {
    instrument.bend = line.Number();
    instrument.bendTime = line.Positive();
  } else {
    Unknown("keyword", keyword);
  }
}

class ScoreReader {
 public:
  explicit ScoreReader(std::map<std::string, Instrument> instruments) : score_{std::move(instruments)} {}

  void Read(Line& line) {
    const std::string keyword = line.Word();
    if (keyword == "tempo") {
      secondsPerBeat_ = 60 / line.Positive();
    } else if (keyword == "swing") {
      swing_ = line.Number();
    } else if (keyword == "reverb") {
      score_.reverb = line.Number();
    } else if (keyword == "peak") {
      score_.peak = line.Number();
      if (score_.peak > 0) throw std::runtime_error("a peak above 0 dB would clip");
    } else if (keyword == "loop") {
      loop_ = true;
    } else if (keyword == "track") {
      tracks_.emplace_back(ReadStyle(line));
    } else if (keyword == "phrase") {
      // A second line for the same phrase adds to it. ReadSteps returns copies, so a phrase can
      // even repeat itself with `phrase a @a`.
      std::vector<std::string>& phrase = phrases_[line.Word()];
      for (const std::string& step : ReadSteps(line)) phrase.push_back(step);
    } else if (keyword == "play") {
      if (tracks_.empty()) throw std::runtime_error("\"play\" comes before any track");
      for (const std::string& step : ReadSteps(line)) tracks_.back().Add(step);
    } else {
      Unknown("keyword", keyword);
    }
  }

  Score Finish() && {
    double beats = 0;
    // The longest track sets the loop's length, and one that holds only rests counts too.
    for (const Track& track : tracks_) beats = std::max(beats, track.Beats());
    for (const Track& track : tracks_) Place(track, loop_ ? beats : track.Beats());
    if (score_.notes.empty()) throw std::runtime_error("the score has no notes");
    // There are notes by now, so `beats` is above 0. Mix takes a loopLength above 0 as the sign of
    // a loop.
    if (loop_) score_.loopLength = beats * secondsPerBeat_;
    return std::move(score_);
  }

 private:
  Track::Style ReadStyle(Line& line) const {
    Track::Style style{line.Word()};
    if (!score_.instruments.contains(style.instrument)) Unknown("instrument", style.instrument);
    while (!line.AtEnd()) {
      const std::string option = line.Word();
      if (option == "step") {
        style.step = line.Positive();
      } else if (option == "volume") {
        style.volume = line.Positive();
      } else if (option == "pan") {
        style.pan = line.Number();
      } else {
        Unknown("option", option);
      }
    }
    return style;
  }

  std::vector<std::string> ReadSteps(Line& line) const {
    std::vector<std::string> steps;
    while (!line.AtEnd()) {
      const std::string word = line.Word();
      if (!word.starts_with('@')) {
        steps.push_back(word);
        continue;
      }
      // Phrases are stored already expanded, so one look-up is enough, and a later addition to a
      // phrase does not reach steps already played.
      const auto phrase = phrases_.find(word.substr(1));
      if (phrase == phrases_.end()) Unknown("phrase", word);
      steps.insert(steps.end(), phrase->second.begin(), phrase->second.end());
    }
    return steps;
  }

  // Repeats the track until it fills `beats`.
  void Place(const Track& track, double beats) {
    // A track without notes need not divide the loop. Leaving here also keeps a track of 0 beats
    // from the division below.
    if (track.Notes().empty()) return;
    if (!IsMultiple(beats, track.Beats())) {
      throw std::runtime_error(fmt::format("the {} track's {} beats do not divide the loop's {}",
                                           track.Notes().front().instrument, track.Beats(), beats));
    }
    // Rounded, as the quotient may fall just short of a whole number. A 4-beat track in a 16-beat
    // loop starts at beats 0, 4, 8 and 12.
    for (long round = 0; round < std::lround(beats / track.Beats()); ++round) {
      for (Note note : track.Notes()) {
        const double start = note.start + round * track.Beats();
        note.start = SecondsAt(start);
        // The end goes through SecondsAt by itself, as swing may move it by another amount than
        // the start.
        note.length = SecondsAt(start + note.length) - note.start;
        score_.notes.push_back(std::move(note));
      }
    }
  }

  // Swing delays the middle of each beat and leaves its ends in place.
  [[nodiscard]] double SecondsAt(double beat) const {
    // With swing 0.2 and 0.5 seconds a beat, beat 0.5 moves to 0.7, or 0.35 seconds, so half-beat
    // notes last 0.35 and 0.15 seconds in turn.
    return (beat + swing_ * 2 * std::abs(beat - std::round(beat))) * secondsPerBeat_;
  }

  Score score_;
  std::vector<Track> tracks_;
  std::map<std::string, std::vector<std::string>> phrases_;
  double secondsPerBeat_ = 0.5;
  double swing_ = 0;
  bool loop_ = false;
};

}  // namespace

std::map<std::string, Instrument> ReadInstruments(std::string_view text) {
  std::map<std::string, Instrument> instruments;
  Instrument* current = nullptr;
  ForEachLine(text, [&](Line& line) {
    const std::string keyword = line.Word();
    if (keyword == "instrument") {
      const auto [entry, isNew] = instruments.try_emplace(line.Word());
      if (!isNew) throw std::runtime_error(fmt::format("\"{}\" is defined twice", entry->first));
      // A map's entries stay put as others are added, so this pointer holds while later lines fill
      // the instrument.
      current = &entry->second;
    } else if (current) {
      ReadProperty(keyword, line, *current);
    } else {
      throw std::runtime_error(fmt::format("\"{}\" comes before any instrument", keyword));
    }
  });
  return instruments;
}

Score ReadScore(std::string_view text, std::map<std::string, Instrument> instruments) {
  ScoreReader reader(std::move(instruments));
  ForEachLine(text, [&](Line& line) { reader.Read(line); });
  return std::move(reader).Finish();
}

}  // namespace lw::tools
