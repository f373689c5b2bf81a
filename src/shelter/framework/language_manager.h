// The shelter's texts in all its languages. Every file in the resource folder "Shelter/texts" adds keys:
//
//   {"Text_NONE": ["无", "None", "Aucun", "Nichts", "Нет", "なし"]}
//
// with one text for each language, in the order of `LanguageId`.
#pragma once

#include <map>
#include <span>
#include <string>

#include "engine/scene/event.h"
#include "shelter/framework/language_enums.h"

namespace lw::shelter {

class LanguageManager {
 public:
  static LanguageManager& Instance();

  Event<> OnChangeLanguage;

  // Throws a `ConfigError` for a repeated key, a missing translation, or placeholders that differ between
  // languages.
  void LoadAvailableLanguages();
  bool IsLoaded() const { return !texts_.empty(); }
  // An unknown key chooses English.
  void ChangeLanguage(std::string_view key);
  LanguageId CurrentLanguage() const { return current_; }
  std::span<const std::string_view> GetSupportedLanguages() const { return LanguageEnums::LanguageKey; }

  bool HasKey(std::string_view key) const { return texts_.contains(key); }
  // A missing key is logged as an error and stands in for its text.
  std::string GetTextValue(std::string_view key) const;

 private:
  using Translations = std::array<std::string, LanguageEnums::LanguageKey.size()>;

  std::map<std::string, Translations, std::less<>> texts_;
  LanguageId current_ = LanguageId::English;
};

}  // namespace lw::shelter
