/*
 * Maps between language keys, `LanguageId` and the language of the device.
 */
#include "shelter/framework/language_enums.h"

#include <algorithm>

#include "engine/platform/device.h"

namespace lw::shelter::LanguageEnums {

LanguageId GetLanguageId(std::string_view key) {
  // The position in `LanguageKey` is the enum's value, so both must keep the same order: "fr" is
  // at index 2, which is `French`.
  const auto found = std::ranges::find(LanguageKey, key);
  return found == LanguageKey.end() ? LanguageId::English
                                    : static_cast<LanguageId>(found - LanguageKey.begin());
}

std::string_view GetLanguageDevice() {
  switch (SystemLanguage()) {
    case Language::ChineseSimplified:
    // Both scripts share the one Chinese translation, "zh-CHS".
    case Language::ChineseTraditional: return GetLanguageKey(LanguageId::Chinese);
    case Language::French: return GetLanguageKey(LanguageId::French);
    case Language::German: return GetLanguageKey(LanguageId::German);
    case Language::Russian: return GetLanguageKey(LanguageId::Russian);
    case Language::Japanese: return GetLanguageKey(LanguageId::Japanese);
    default: return GetLanguageKey(LanguageId::English);
  }
}

}  // namespace lw::shelter::LanguageEnums
