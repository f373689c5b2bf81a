/*
 * Turns a text key and its arguments into a finished string in the current language, by way of
 * `LanguageManager`.
 */
#include "shelter/framework/display_texts.h"

#include "engine/platform/log.h"
#include "shelter/framework/language_manager.h"

namespace lw::shelter {

std::string DisplayText::Format(fmt::format_args args) const {
  std::string text = LanguageManager::Instance().GetTextValue(key);
  try {
    return fmt::vformat(text, args);
  } catch (const fmt::format_error& error) {
    // Too few arguments throw, such as a {1} with one given; surplus ones are ignored. The caller
    // then gets the text with its placeholders.
    LogError("the text {} does not fit its arguments: {}", key, error.what());
    return text;
  }
}

}  // namespace lw::shelter
