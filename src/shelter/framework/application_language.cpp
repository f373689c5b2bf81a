/*
 * Joins the player data, which keeps the chosen language, to the language manager, which supplies
 * the texts. A choice is saved and then applied; loading applies the saved one.
 */
#include "shelter/framework/application_language.h"

#include "shelter/framework/language_manager.h"
#include "shelter/save/player_data.h"

namespace lw::shelter {

void ApplicationLanguage::OnCreate() {
  Singleton::OnCreate();
  if (!LanguageManager::Instance().IsLoaded()) LoadTexts();
}

void ApplicationLanguage::LoadTexts() {
  // The languages must be loaded before one of them is selected.
  LanguageManager::Instance().LoadAvailableLanguages();
  // Not stored: until the player chooses, the shelter follows the system language.
  LanguageManager::Instance().ChangeLanguage(PlayerData::Values().DefaultLanguage);
}

void ApplicationLanguage::ChangeLanguage(std::string_view key) {
  PlayerData::Values().DefaultLanguage = key;
  // Takes no argument, so the new key has to be assigned first.
  PlayerData::SaveDefaultLanguage();
  LanguageManager::Instance().ChangeLanguage(key);
}

std::string ApplicationLanguage::GetObjName(int id) {
  // Id 12 looks up the key "Text_Name_12".
  return StringExtensions::Localize(fmt::format("Text_Name_{0}", id));
}

std::span<const std::string_view> ApplicationLanguage::GetSupportLanguage() {
  return LanguageManager::Instance().GetSupportedLanguages();
}

}  // namespace lw::shelter
