// The short way to a display text: Localize("GetGameCoin", amount) looks the key up in the player's language
// and fills its {0}, {1} ... placeholders.
#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>

namespace lw {

class BigNumber;

// What can stand in a placeholder: a text, a number or an amount.
struct TextArg {
  TextArg(std::string value) : text(std::move(value)) {}
  TextArg(std::string_view value) : text(value) {}
  TextArg(const char* value) : text(value) {}
  TextArg(std::integral auto value) : text(std::to_string(value)) {}
  TextArg(float value);
  TextArg(double value);
  TextArg(const BigNumber& value);

  std::string text;
};

// "{{" and "}}" give one brace. A placeholder without an argument stays as it is.
[[nodiscard]] std::string FillPlaceholders(std::string_view pattern, std::initializer_list<TextArg> args);

// An absent key gives the empty text, and is logged the first time.
[[nodiscard]] std::string Localize(std::string_view key);

template <class... Args>
[[nodiscard]] std::string Localize(std::string_view key, const Args&... args) {
  return FillPlaceholders(Localize(key), {TextArg(args)...});
}

}  // namespace lw
