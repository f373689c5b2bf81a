// The shelter's six languages and their keys.
#pragma once

#include <array>
#include <string_view>

namespace lw::shelter {

enum class LanguageId { Chinese, English, French, German, Russian, Japanese };

namespace LanguageEnums {

inline constexpr std::array<std::string_view, 6> LanguageKey{"zh-CHS", "en", "fr", "de", "ru", "ja"};

constexpr std::string_view GetLanguageKey(LanguageId id) {
  return LanguageKey.at(static_cast<std::size_t>(id));
}
// English for an unknown key.
LanguageId GetLanguageId(std::string_view key);
// The key that suits the system language.
std::string_view GetLanguageDevice();

}  // namespace LanguageEnums
}  // namespace lw::shelter
