/*
 * Reads a JSON file, merges it over the files it extends, and hands out views of the result that
 * check types as they are read. Each Value carries the path that led to it, which Fail puts into
 * its message. Values point into the tree that the SkeletonFile owns, so they must not outlive it.
 */
#include "engine/anim/skeleton_file.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "engine/platform/resources.h"

namespace lw {
namespace {

using Json = nlohmann::json;
using Value = SkeletonFile::Value;

// Also what ends a circle of files that extend each other.
constexpr int kDeepestExtension = 8;

std::string PathOf(std::string_view name) { return fmt::format("skeletons/{}.json", name); }

Json Read(const std::string& path, int depth) {
  const std::optional<std::string> text = Assets().ReadText(path);
  if (!text) throw std::runtime_error(path + " is missing");
  Json json;
  try {
    json = Json::parse(*text);
  } catch (const Json::exception& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
  if (!json.contains("extends")) return json;

  // Points into `json`, so its text must be read before the key is erased.
  const Value baseName = Value(json, path, "")["extends"];
  if (depth == kDeepestExtension) baseName.Fail("goes round in a circle");
  Json base = Read(PathOf(baseName.Text()), depth + 1);
  json.erase("extends");
  // A merge patch goes down into objects but replaces lists whole, and a null removes the key from
  // the base.
  base.merge_patch(json);
  return base;
}

}  // namespace

SkeletonFile::SkeletonFile(std::string_view name)
    : path_(PathOf(name)), json_(std::make_unique<Json>(Read(path_, 0))) {}

// Defined here because the header only declares the JSON type, which `unique_ptr` must know in
// full to delete it.
SkeletonFile::~SkeletonFile() = default;

Value SkeletonFile::Top() const { return {*json_, path_, ""}; }

Value::Value(const Json& json, std::string where, std::string key)
    : json_(&json), where_(std::move(where)), key_(std::move(key)) {}

bool Value::Has(const std::string& key) const { return json_->contains(key); }

Value Value::operator[](const std::string& key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  // Builds places such as "skeletons/a.json, box/min": a comma after the file, then slashes.
  return {json_->at(key), where_ + (key_.empty() ? ", " : "/") + key, key};
}

void Value::AllowOnly(std::initializer_list<std::string_view> keys) const {
  for (const Value& member : Members()) {
    if (std::find(keys.begin(), keys.end(), member.key()) == keys.end()) member.Fail("unknown key");
  }
}

std::vector<Value> Value::Members() const {
  if (!json_->is_object()) Fail("must be an object");
  std::vector<Value> members;
  // The JSON library keeps an object's keys sorted, so members come in alphabetical order, not in
  // that of the file.
  for (const auto& member : json_->items()) members.push_back((*this)[member.key()]);
  return members;
}

bool Value::IsList() const { return json_->is_array(); }

std::vector<Value> Value::Items() const {
  if (!IsList()) Fail("must be a list");
  std::vector<Value> items;
  // An item keeps the place of its list, so a complaint about it names the list.
  for (const Json& item : *json_) items.emplace_back(item, where_, key_);
  return items;
}

std::string Value::Text() const {
  if (!json_->is_string()) Fail("must be a text");
  return json_->get<std::string>();
}

float Value::Number() const {
  if (!json_->is_number()) Fail("must be a number");
  return json_->get<float>();
}

float Value::Number(const std::string& key, float fallback) const {
  // The fallback is for an absent key only; a value of the wrong type still fails.
  return Has(key) ? (*this)[key].Number() : fallback;
}

Vec2 Value::Pair() const {
  const std::vector<Value> items = Items();
  if (items.size() != 2) Fail("must be two numbers");
  return {items[0].Number(), items[1].Number()};
}

bool Value::Flag(const std::string& key) const {
  if (!Has(key)) return false;
  const Value flag = (*this)[key];
  if (!flag.json_->is_boolean()) flag.Fail("must be true or false");
  return flag.json_->get<bool>();
}

void Value::Fail(std::string_view problem) const {
  throw std::runtime_error(fmt::format("{}: {}", where_, problem));
}

}  // namespace lw
