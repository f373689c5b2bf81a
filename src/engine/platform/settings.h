// Keys, tokens and hosts: the shipped settings.json, with the user's own settings laid over it.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace lw {

class Settings {
 public:
  // Lays a JSON object over the values so far. Throws, naming `origin`, when it is not an object of texts,
  // numbers, flags and lists, or when it changes the type of a known key.
  void Overlay(std::string_view json, std::string_view origin);

  [[nodiscard]] bool Has(std::string_view key) const;

  // These throw, naming the key, when it is absent or of another type.
  [[nodiscard]] const std::string& GetString(std::string_view key) const;
  [[nodiscard]] int GetInt(std::string_view key) const;
  [[nodiscard]] double GetNumber(std::string_view key) const;
  [[nodiscard]] bool GetBool(std::string_view key) const;
  [[nodiscard]] std::vector<std::string> GetStrings(std::string_view key) const;

  using List = std::vector<std::string>;
  using Value = std::variant<std::string, double, bool, List>;

 private:
  template <class T>
  const T& Get(std::string_view key, std::string_view kind) const;

  std::map<std::string, Value, std::less<>> values_;
};

[[nodiscard]] const Settings& AppSettings();

}  // namespace lw
