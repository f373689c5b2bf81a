// The display texts of the player's language, by key, from the resource "Config/LocalizeXML.xml".
// core/localize.h is the short way to them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace lw {

class Text;

class ConfigFileMgr {
 public:
  // Nothing for an absent key.
  [[nodiscard]] static std::optional<std::string> GetContentByKey(std::string_view key);
  // `text`, when given, gets the font of the system language, not the content.
  static std::optional<std::string> GetContentByKey(std::string_view key, Text* text);
  // "Chinese" or "English".
  [[nodiscard]] static std::string GetSysLanguage();

  static void SetUIText(Text& text, std::string_view key);
  static void SetArabicUIText(Text* text, std::string_view key, int WithLineWrapping);
  static void SetUGUIText(Text* text, const std::string& content, int WithLineWrapping);

  // Throws ConfigError when the document is missing, is malformed or repeats a key.
  static void LoadLocalizeXML();
};

}  // namespace lw
