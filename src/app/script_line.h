// Reads one line of a script from left to right. What does not fit throws std::runtime_error.
#pragma once

#include <string_view>

namespace lw {

class ScriptLine {
 public:
  explicit ScriptLine(std::string_view text) : rest_(text) {}

  // Nothing is left but blanks or a comment.
  [[nodiscard]] bool AtEnd() const;
  [[nodiscard]] bool NumberComesNext() const;

  // `what` names the argument in the error.
  std::string_view Word(std::string_view what);
  int Int(std::string_view what);
  double Number(std::string_view what);
  // All the words up to a comment, with the blanks between them.
  std::string_view Words(std::string_view what);
  // Whatever follows the next blank, `#` included.
  std::string_view Rest();
  void ExpectEnd();

 private:
  std::string_view rest_;
};

}  // namespace lw
