/*
 * Copies a player's saved data out of a data folder and puts it back: the preference store in
 * save.db, and the .xml files beside it. Read takes the copy, and Rich takes one from a game that
 * it plays only for that. Write and Install both go through Fill and differ only in the store and
 * the folder they hand it.
 */
#include "play/robustness/saved_state.h"

#include <fstream>

#include "engine/platform/files.h"

namespace lw::test {
namespace {

namespace fs = std::filesystem;

void Put(Preferences& store, const std::string& key, int value) { store.SetInt(key, value); }
void Put(Preferences& store, const std::string& key, float value) { store.SetFloat(key, value); }
void Put(Preferences& store, const std::string& key, const std::string& value) {
  store.SetString(key, value);
}

void Fill(const SavedState& state, Preferences& store, const fs::path& folder) {
  // Emptied first, so that no key of an earlier save survives beside the new ones.
  store.DeleteAll();
  for (const auto& entry : state.store)
    std::visit([&](const auto& value) { Put(store, entry.first, value); }, entry.second);
  store.Flush();
  for (const auto& [name, content] : state.files) std::ofstream(folder / name) << content;
}

}  // namespace

SavedState SavedState::Read(const fs::path& folder) {
  SavedState state{.store = Preferences(folder / "save.db").All()};
  for (const fs::path& file : fs::directory_iterator(folder)) {
    if (file.extension() == ".xml") state.files[file.filename()] = ReadFile(file).value();
  }
  return state;
}

SavedState SavedState::Rich(const Subject& subject) {
  GameDriver game({.scene = subject.scene});
  MakeRichSave(subject, game);
  return Read(DataDir());
}

void SavedState::Write(const fs::path& folder) const {
  Preferences file(folder / "save.db");
  Fill(*this, file, folder);
}

void SavedState::Install() const { Fill(*this, Prefs(), DataDir()); }

}  // namespace lw::test
