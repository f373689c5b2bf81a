/*
 * Splits text into lines of words and hands each line that has words to a callback, which takes
 * them one at a time. Errors thrown on the way are rethrown with the line number in front, so the
 * callbacks need not know where they are.
 */
#include "sound/line.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>
#include <stdexcept>

namespace lw::tools {

double ToNumber(std::string_view word) {
  const size_t slash = word.find('/');
  const std::string_view top = word.substr(0, slash);
  double number = 0;
  const auto [end, error] = std::from_chars(top.data(), top.data() + top.size(), number);
  // A fraction such as 3/8 gives 0.375. The part after the slash is read by the same function, so
  // 1/2/4 means 1 / (2/4) = 2. Division by zero is caught below as not finite.
  if (slash != std::string_view::npos) number /= ToNumber(word.substr(slash + 1));
  if (error != std::errc() || end != top.data() + top.size() || !std::isfinite(number)) {
    throw std::runtime_error(fmt::format("\"{}\" is not a number", word));
  }
  return number;
}

Line::Line(const std::string& text) {
  std::istringstream stream(text);
  // A comment begins at a word that starts with #, so the sharp in C#5 is kept.
  for (std::string word; stream >> word && !word.starts_with('#');) words_.push_back(word);
}

std::string Line::Word() {
  if (AtEnd()) throw std::runtime_error("the line ends too early");
  return words_[next_++];
}

double Line::Positive() {
  const double number = Number();
  if (number <= 0) throw std::runtime_error(fmt::format("{} must be above 0", number));
  return number;
}

void ForEachLine(std::string_view text, const std::function<void(Line&)>& read) {
  std::istringstream lines{std::string(text)};
  int number = 1;
  for (std::string each; std::getline(lines, each); ++number) {
    try {
      Line line(each);
      if (!line.AtEnd()) read(line);
      // The callback must take all the words, and one left over is reported as unexpected.
      if (!line.AtEnd()) throw std::runtime_error(fmt::format("unexpected \"{}\"", line.Word()));
    } catch (const std::runtime_error& error) {
      throw std::runtime_error(fmt::format("line {}: {}", number, error.what()));
    }
  }
}

}  // namespace lw::tools
