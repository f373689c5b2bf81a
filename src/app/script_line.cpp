/*
 * Cuts a script line into arguments by shrinking a view of the text from the front. Word takes the
 * characters up to the next blank and leaves that blank in place, and the number readers convert
 * what it returns. The views handed out point into the caller's text, which must outlive them.
 */
#include "app/script_line.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>

namespace lw {
namespace {

constexpr std::string_view kBlanks = " \t";

template <class T>
std::optional<T> Parse(std::string_view word) {
  // from_chars takes no leading plus, so one is dropped; "+-5" keeps its plus and is refused.
  if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

bool ScriptLine::AtEnd() const {
  const std::size_t next = rest_.find_first_not_of(kBlanks);
  return next == std::string_view::npos || rest_[next] == '#';
}

// Reads from a copy, so the position in this line stays put.
bool ScriptLine::NumberComesNext() const { return !AtEnd() && Parse<double>(ScriptLine(*this).Word("")); }

std::string_view ScriptLine::Word(std::string_view what) {
  if (AtEnd()) throw std::runtime_error(fmt::format("{} is missing", what));
  rest_.remove_prefix(rest_.find_first_not_of(kBlanks));
  const std::string_view word = rest_.substr(0, rest_.find_first_of(kBlanks));
  rest_.remove_prefix(word.size());
  return word;
}

int ScriptLine::Int(std::string_view what) {
  const std::string_view word = Word(what);
  if (const auto value = Parse<int>(word)) return *value;
  throw std::runtime_error(fmt::format("{} must be a 32-bit whole number, not \"{}\"", what, word));
}

double ScriptLine::Number(std::string_view what) {
  const std::string_view word = Word(what);
  const auto value = Parse<double>(word);
  // 1e39 fits a double but not a float, and is refused.
  if (value && std::isfinite(static_cast<float>(*value))) return *value;
  throw std::runtime_error(fmt::format("{} must be a number, not \"{}\"", what, word));
}

std::string_view ScriptLine::Words(std::string_view what) {
  const char* first = Word(what).data();
  while (!AtEnd()) Word(what);
  return {first, rest_.data()};
}

std::string_view ScriptLine::Rest() {
  const std::string_view rest = std::exchange(rest_, {});
  // Drops only the blank that ended the last word: after `say`, "say  hi" leaves " hi".
  return rest.empty() ? rest : rest.substr(1);
}

void ScriptLine::ExpectEnd() {
  if (!AtEnd()) throw std::runtime_error(fmt::format("unexpected \"{}\"", Words("")));
}

}  // namespace lw
