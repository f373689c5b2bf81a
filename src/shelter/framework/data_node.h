// A value in one of the shelter's JSON data files. Whatever is not as the reader asks throws a `ConfigError`
// that names the file and the place, such as "Shelter/forge.json: recipes[2].time: …".
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <utility>
#include <vector>

#include "shelter/named_enum.h"

namespace lw::shelter {

class DataNode {
 public:
  static DataNode Load(const std::string& resource);

  bool Has(const std::string& key) const;
  DataNode operator[](const std::string& key) const;
  // The entries of a list, which must have at least so many.
  std::vector<DataNode> Items(std::size_t atLeast = 0) const;
  std::vector<DataNode> Exactly(std::size_t count) const;
  std::vector<std::pair<std::string, DataNode>> Members() const;

  int Int(int atLeast = 0) const;
  double Number() const;  // Never negative.
  float Float() const { return static_cast<float>(Number()); }
  std::string Text() const;  // Never empty.

  template <class Enum>
  Enum As() const {
    return Named<Enum>(Text());
  }
  // For a name that stands elsewhere, such as this value's key.
  template <class Enum>
  Enum Named(const std::string& name) const {
    const auto value = EnumNamed<Enum>(name);
    if (!value) Fail("unknown name \"" + name + "\"");
    return *value;
  }

  void Require(bool condition, std::string_view problem) const;
  [[noreturn]] void Fail(std::string_view problem) const;

 private:
  DataNode(std::shared_ptr<const nlohmann::json> value, std::string file, std::string path);
  DataNode Child(const nlohmann::json& value, std::string path) const;

  std::shared_ptr<const nlohmann::json> value_;  // Shares the ownership of the whole document.
  std::string file_;
  std::string path_;
};

}  // namespace lw::shelter
