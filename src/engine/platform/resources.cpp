/*
 * Reads files below one root folder, with overrides consulted first: a text replaces a file and an
 * empty optional hides it. Reading and listing both go through that map.
 */
#include "engine/platform/resources.h"

#include <set>

#include "engine/platform/files.h"

namespace lw {
namespace fs = std::filesystem;

Resources::Resources(fs::path root) : root_(std::move(root)) {}

fs::path Resources::Path(std::string_view name) const { return root_ / name; }

std::optional<std::string> Resources::ReadText(std::string_view name) const {
  if (const auto entry = overrides_.find(name); entry != overrides_.end()) return entry->second;
  return ReadFile(Path(name));
}

std::vector<std::string> Resources::List(std::string_view folder) const {
  std::set<std::string> names;
  // Passing an error code makes a missing folder an empty range instead of an exception.
  std::error_code absent;
  for (const auto& entry : fs::recursive_directory_iterator(Path(folder), absent)) {
    if (entry.is_regular_file()) names.insert(entry.path().lexically_relative(root_).generic_string());
  }
  // Joining with an empty name adds the closing slash, so "Config" matches "Config/boost.csv" but
  // not "ConfigOld/boost.csv".
  const std::string prefix = (fs::path(folder) / "").generic_string();
  for (const auto& [name, text] : overrides_) {
    if (!text) {
      names.erase(name);
    } else if (name.starts_with(prefix)) {
      names.insert(name);
    }
  }
  return {names.begin(), names.end()};
}

void Resources::Override(std::string_view name, std::string text) {
  overrides_[std::string(name)] = std::move(text);
}

void Resources::Hide(std::string_view name) { overrides_[std::string(name)] = std::nullopt; }

}  // namespace lw
