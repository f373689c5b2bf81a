/*
 * Finds display texts in a dictionary kept in the run state, which the first lookup fills from the
 * part of the document named after the system language.
 */
#include "core/config_file_mgr.h"

#include "core/xml_manager.h"
#include "engine/platform/device.h"
#include "engine/run_state.h"

namespace lw {
namespace {

constexpr std::string_view kDocument = "LocalizeXML";

struct Texts {
  XmlManager::Entry dictionary;
};

}  // namespace

std::optional<std::string> ConfigFileMgr::GetContentByKey(std::string_view key) {
  const XmlManager::Entry& dictionary = RunState<Texts>().dictionary;
  // An empty dictionary counts as not loaded. The load fills the same object that `dictionary`
  // refers to, so the search below sees the new texts.
  if (dictionary.empty()) LoadLocalizeXML();
  const auto found = dictionary.find(key);
  if (found == dictionary.end()) return std::nullopt;
  return found->second;
}

std::string ConfigFileMgr::GetSysLanguage() {
  // Every language other than simplified Chinese falls back to English.
  return SystemLanguage() == Language::ChineseSimplified ? "Chinese" : "English";
}

void ConfigFileMgr::LoadLocalizeXML() {
  const pugi::xml_node language = XmlManager::Root(kDocument, "language").child(GetSysLanguage().c_str());
  RunState<Texts>().dictionary = XmlManager::ReadEntry(kDocument, language);
}

}  // namespace lw
