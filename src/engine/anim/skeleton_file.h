// A JSON file under skeletons/, read so that every complaint (a `std::runtime_error`) names the file and the
// key.
#pragma once

#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace lw {

class SkeletonFile {
 public:
  class Value {
   public:
    Value(const nlohmann::json& json, std::string where, std::string key);

    const std::string& key() const { return key_; }
    bool Has(const std::string& key) const;
    Value operator[](const std::string& key) const;
    // Catches misspelt keys.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;
    std::vector<Value> Members() const;
    bool IsList() const;
    std::vector<Value> Items() const;

    std::string Text() const;
    float Number() const;
    float Number(const std::string& key, float fallback) const;
    Vec2 Pair() const;
    bool Flag(const std::string& key) const;

    [[noreturn]] void Fail(std::string_view problem) const;

   private:
    const nlohmann::json* json_;
    std::string where_;
    std::string key_;
  };

  // A file that "extends" another is laid over that one, key by key.
  explicit SkeletonFile(std::string_view name);
  ~SkeletonFile();

  Value Top() const;

 private:
  std::string path_;
  std::unique_ptr<nlohmann::json> json_;
};

}  // namespace lw
