// One instrument's line of a score. It turns steps such as `C5`, `-` and `.` into notes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sound/score.h"

namespace lw::tools {

class Track {
 public:
  struct Style {
    std::string instrument;
    double step = 0.5;  // Beats.
    double volume = 1;
    double pan = 0;
  };

  explicit Track(Style style) : style_(std::move(style)) {}

  // Throws on a word that is no step, and on a bar line that falls within a bar.
  void Add(std::string_view word);

  [[nodiscard]] double Beats() const { return steps_ * style_.step; }
  // Their starts and lengths are in beats.
  [[nodiscard]] const std::vector<Note>& Notes() const { return notes_; }

 private:
  void Strike(std::string_view chord);

  Style style_;
  std::vector<Note> notes_;
  size_t firstHeld_ = 0;
  int steps_ = 0;
};

[[nodiscard]] bool IsMultiple(double beats, double of);

}  // namespace lw::tools
