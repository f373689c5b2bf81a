// Reads the score language a line at a time: words apart by spaces, and comments from a word that starts with
// #.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace lw::tools {

// Reads "0.5" or "1/2".
[[nodiscard]] double ToNumber(std::string_view word);

// Each call takes the next word, and throws if that is missing or of the wrong kind.
class Line {
 public:
  explicit Line(const std::string& text);

  [[nodiscard]] bool AtEnd() const { return next_ == words_.size(); }
  std::string Word();
  double Number() { return ToNumber(Word()); }
  double Positive();

 private:
  std::vector<std::string> words_;
  size_t next_ = 0;
};

// `read` must use up each line that is not empty. What it throws gains the line's number.
void ForEachLine(std::string_view text, const std::function<void(Line&)>& read);

}  // namespace lw::tools
