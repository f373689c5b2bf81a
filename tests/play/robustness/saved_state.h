// Everything that a data folder holds of the player, to compare and to put back.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "engine/platform/preferences.h"
#include "play/robustness/subject.h"

namespace lw::test {

struct SavedState {
  static SavedState Read(const std::filesystem::path& folder);
  static SavedState Rich(const Subject& subject);

  // The folder must be empty, and no game may be running in it.
  void Write(const std::filesystem::path& folder) const;
  // Into the game that is about to start.
  void Install() const;

  Preferences::Values store;
  std::map<std::string, std::string> files;  // The shelter's, by file name.
};

}  // namespace lw::test
