/*
 * Reads whole files and replaces, sets aside or copies them through POSIX calls. New content goes
 * to a draft beside the target, is flushed, and takes the target's name by a rename, after which
 * the folder is flushed too. CopyAside is built from ReadFile and ReplaceFile, and failures to
 * write or rename leave through Fail as a std::system_error.
 */
#include "engine/platform/files.h"

#include <fmt/format.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "engine/platform/descriptor.h"

namespace lw {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void Fail(int error, std::string_view action, const fs::path& path) {
  throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", action, path.string()));
}

bool WriteAll(const Descriptor& file, std::string_view content) {
  // A write may take only part of the bytes, so the rest is offered again. A signal that
  // interrupts it is no failure.
  while (!content.empty()) {
    const ssize_t written = ::write(file.Get(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// A rename is durable only once its folder is.
void SyncFolderOf(const fs::path& path) {
  const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
  if (folder.IsOpen()) ::fsync(folder.Get());
}

fs::path FreeAsideName(const fs::path& path) {
  fs::path aside = path.string() + ".damaged";
  // For "save.db" it tries "save.db.damaged", then "save.db.damaged-2", "-3" and so on, until a
  // name is free.
  for (int number = 2; fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged-{}", path.string(), number);
  return aside;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(path, O_RDONLY);
  if (!file.IsOpen()) return std::nullopt;
  std::string content;
  std::array<char, 16 * 1024> chunk;
  // A count of 0 is the end of the file and ends the loop; an interrupted read is tried again.
  while (const ssize_t count = ::read(file.Get(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  // The draft lies in the same folder because a rename cannot cross file systems.
  const fs::path draft = path.string() + ".tmp";
  const Descriptor file(draft, O_WRONLY | O_CREAT | O_TRUNC);
  if (!file.IsOpen()) Fail(errno, "write", path);
  // The flush must come before the rename, or a crash could leave the new name on content that
  // never reached the disk.
  if (!WriteAll(file, content) || ::fsync(file.Get()) != 0 || ::rename(draft.c_str(), path.c_str()) != 0) {
    // Kept first, since unlink may change errno.
    const int error = errno;
    ::unlink(draft.c_str());
    Fail(error, "write", path);
  }
  SyncFolderOf(path);
}

fs::path MoveAside(const fs::path& path) {
  fs::path aside = FreeAsideName(path);
  if (::rename(path.c_str(), aside.c_str()) != 0) Fail(errno, "move aside", path);
  SyncFolderOf(path);
  return aside;
}

fs::path CopyAside(const fs::path& path) {
  const auto content = ReadFile(path);
  if (!content) Fail(errno, "read", path);
  fs::path aside = FreeAsideName(path);
  ReplaceFile(aside, *content);
  return aside;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "lodeworks-XXXXXX").string();
  // Replaces the X's in the string itself, so the pattern is the real path afterwards.
  if (!::mkdtemp(pattern.data())) Fail(errno, "create", pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  // With an error code remove_all reports a failure here and does not throw out of the destructor.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

}  // namespace lw
