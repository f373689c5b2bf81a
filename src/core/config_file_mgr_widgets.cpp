// The operations of ConfigFileMgr that fill a text widget. The widget shapes every script by itself, so
// Arabic text differs only in its font and in whether it may wrap.
#include "core/config_file_mgr.h"
#include "core/i18n.h"
#include "core/localize.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"

namespace lw {
namespace {

void SetShapedText(Text& text, std::string_view content, int withLineWrapping) {
  if (withLineWrapping != 0) {
    TextStyle style = text.style();
    style.wrap = true;
    text.SetStyle(style);
  }
  text.SetText(content);
}

}  // namespace

std::optional<std::string> ConfigFileMgr::GetContentByKey(std::string_view key, Text* text) {
  if (const auto font = i18n::GetTextFont(); font && text) text->SetFont(*font);
  return GetContentByKey(key);
}

void ConfigFileMgr::SetUIText(Text& text, std::string_view key) { text.SetText(Localize(key)); }

void ConfigFileMgr::SetArabicUIText(Text* text, std::string_view key, int WithLineWrapping) {
  if (const auto content = GetContentByKey(key); content && text)
    SetShapedText(*text, *content, WithLineWrapping);
}

void ConfigFileMgr::SetUGUIText(Text* text, const std::string& content, int WithLineWrapping) {
  if (text) SetShapedText(*text, content, SystemLanguage() == Language::Arabic ? WithLineWrapping : 0);
}

}  // namespace lw
