// The shelter's front to its texts: it loads them, and keeps the player's choice of language.
#pragma once

#include <span>
#include <string>

#include "core/singleton.h"
#include "shelter/framework/display_texts.h"
#include "shelter/framework/language_enums.h"

namespace lw::shelter {

class ApplicationLanguage : public Singleton<ApplicationLanguage>, public DisplayTexts {
 public:
  // Reads the texts and turns to the player's language. Creation does it, unless it has been done.
  static void LoadTexts();
  static void ChangeLanguage(LanguageId id) { ChangeLanguage(LanguageEnums::GetLanguageKey(id)); }
  static void ChangeLanguage(std::string_view key);

  // The name of a configuration object.
  static std::string GetObjName(int id);
  static int GetSizeLanguage() { return static_cast<int>(GetSupportLanguage().size()); }
  static std::span<const std::string_view> GetSupportLanguage();

 protected:
  void OnCreate() override;
};

namespace StringExtensions {
// The text of any key, with its placeholders filled.
template <class... Args>
std::string Localize(std::string_view key, const Args&... args) {
  return DisplayText{key}(args...);
}
}  // namespace StringExtensions

}  // namespace lw::shelter
