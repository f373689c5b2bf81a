// The read-only files that ship with the game, by their path in the resources folder ("Config/boost.csv").
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

class Resources {
 public:
  explicit Resources(std::filesystem::path root);

  [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
  [[nodiscard]] std::filesystem::path Path(std::string_view name) const;
  [[nodiscard]] std::optional<std::string> ReadText(std::string_view name) const;
  // The resources in and below a folder, sorted, by their full names ("Config/boost.csv").
  [[nodiscard]] std::vector<std::string> List(std::string_view folder) const;

  // Stand in for a file, or for its absence, in all of the above but `Path`.
  void Override(std::string_view name, std::string text);
  void Hide(std::string_view name);

 private:
  std::filesystem::path root_;
  std::map<std::string, std::optional<std::string>, std::less<>> overrides_;
};

[[nodiscard]] Resources& Assets();

}  // namespace lw
