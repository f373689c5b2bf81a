/*
 * Loads the translation table from the resource files and answers lookups in the current language.
 * Loading checks each row as it is stored, so lookups can index a row by `LanguageId` directly.
 */
#include "shelter/framework/language_manager.h"

#include <set>

#include "engine/platform/log.h"
#include "engine/platform/resources.h"
#include "engine/run_state.h"
#include "shelter/framework/data_node.h"

namespace lw::shelter {
namespace {

// A set, so translations may reorder or repeat placeholders: "{0} of {1}" matches "{1}: {0}, {0}".
std::set<std::string> Placeholders(const std::string& text) {
  std::set<std::string> found;
  for (auto open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    found.insert(text.substr(open, std::string_view("{0}").size()));
  }
  return found;
}

}  // namespace

LanguageManager& LanguageManager::Instance() { return RunState<LanguageManager>(); }

void LanguageManager::LoadAvailableLanguages() {
  texts_.clear();
  for (const std::string& file : Assets().List("Shelter/texts")) {
    for (const auto& [key, row] : DataNode::Load(file).Members()) {
      // Must precede `texts_[key]`, which inserts the key and would make it look repeated.
      row.Require(!HasKey(key), "another file has this key too");
      Translations& translations = texts_[key];
      const std::vector<DataNode> cells = row.Exactly(translations.size());
      for (std::size_t i = 0; i < cells.size(); ++i) {
        translations[i] = cells[i].Text();
        // The first language is filled in first and then serves as the measure for the others.
        cells[i].Require(Placeholders(translations[i]) == Placeholders(translations[0]),
                         "the placeholders differ from those of the first language");
      }
    }
  }
}

void LanguageManager::ChangeLanguage(std::string_view key) {
  current_ = LanguageEnums::GetLanguageId(key);
  // Fired after `current_` is set, so listeners that fetch their texts anew get the new language.
  OnChangeLanguage();
}

std::string LanguageManager::GetTextValue(std::string_view key) const {
  const auto found = texts_.find(key);
  if (found != texts_.end()) return found->second[static_cast<std::size_t>(current_)];
  LogError("missing text {}", key);
  return std::string(key);
}

}  // namespace lw::shelter
