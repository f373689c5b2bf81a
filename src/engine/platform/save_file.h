// The preferences on disk: an SQLite file with one table, and beside it a copy from the last good start.
// The file only ever comes into being whole, so one without the table is damaged and not merely new.
#pragma once

#include <filesystem>

#include "engine/platform/preferences.h"

namespace lw {

class SaveFile {
 public:
  explicit SaveFile(std::filesystem::path path) : path_(std::move(path)) {}

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

  // A damaged file is reported, set aside and replaced by the copy. Throws when the file cannot be read for
  // another reason, since starting afresh would then bury good progress.
  [[nodiscard]] Preferences::Values Load();
  // One durable transaction. Throws on failure, and the file stays as it was.
  void Write(const Preferences::Values& values, const Preferences::Keys& changed);

 private:
  [[nodiscard]] std::filesystem::path CopyPath() const { return path_.string() + ".bak"; }
  void KeepCopy(const Preferences::Values& values) const;
  [[nodiscard]] Preferences::Values Recover(std::string_view damage);
  std::filesystem::path ReplaceDamaged(const Preferences::Values& values);
  void WriteWhole(const Preferences::Values& values);

  std::filesystem::path path_;
};

}  // namespace lw
