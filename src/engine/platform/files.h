// Whole-file reading, and writing that survives a crash.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

// The folder that holds the player's files.
[[nodiscard]] const std::filesystem::path& DataDir();

// None when the file is absent or cannot be read.
[[nodiscard]] std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Atomic and durable: after a crash the file holds its old content or the new one. On failure it throws a
// std::system_error that names the file, and the old content stays.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Renames a damaged file to NAME.damaged (or NAME.damaged-2, …: nothing is overwritten) and returns the new
// path. Throws a std::system_error on failure.
std::filesystem::path MoveAside(const std::filesystem::path& path);

// As `MoveAside`, but the file also stays where it is.
std::filesystem::path CopyAside(const std::filesystem::path& path);

// A fresh folder that is removed, with all in it, at the end of the object's life.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  [[nodiscard]] const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace lw
