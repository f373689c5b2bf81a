/*
 * Keeps settings by key as variants, filled from JSON objects laid one over another, where a later
 * value replaces an earlier one. `Overlay` converts each member and refuses a change of type, so a
 * key keeps the type it first had. The getters look up through `Get`, which turns a missing key or
 * a wrong type into an error naming the key.
 */
#include "engine/platform/settings.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

namespace lw {
namespace {

// Gives nothing for null, an object, or a list holding anything but texts. Whole numbers become
// doubles too, so 3 and 3.0 are the same setting; an empty list is accepted.
std::optional<Settings::Value> ValueOf(const nlohmann::json& json) {
  if (json.is_string()) return json.get<std::string>();
  if (json.is_number()) return json.get<double>();
  if (json.is_boolean()) return json.get<bool>();
  if (!json.is_array()) return std::nullopt;
  Settings::List list;
  for (const auto& item : json) {
    if (!item.is_string()) return std::nullopt;
    list.push_back(item.get<std::string>());
  }
  return list;
}

[[noreturn]] void ThrowNotA(std::string_view key, std::string_view kind) {
  throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", key, kind));
}

bool IsInt(double number) {
  // 2.5 fails the first test, as does NaN, which never equals itself; infinity fails the second.
  // The limit is on the magnitude, so -2147483648 is refused as well.
  return number == std::trunc(number) && std::abs(number) <= std::numeric_limits<int>::max();
}

}  // namespace

// Errors never quote the text, which holds secrets.
void Settings::Overlay(std::string_view json, std::string_view origin) {
  nlohmann::json object;
  try {
    object = nlohmann::json::parse(json);
  } catch (const nlohmann::json::parse_error& error) {
    throw std::runtime_error(
        fmt::format("the settings in {} are not valid JSON (byte {})", origin, error.byte));
  } catch (const nlohmann::json::out_of_range&) {
    // A number such as 1e999, too large for a double, ends up here.
    throw std::runtime_error(fmt::format("the settings in {} hold a number that is out of range", origin));
  }
  if (!object.is_object())
    throw std::runtime_error(fmt::format("the settings in {} must be a JSON object", origin));

  for (const auto& [key, item] : object.items()) {
    auto value = ValueOf(item);
    const auto known = values_.find(key);
    // The variant's index stands for its type: a key holding 2 may become 5 but not "5". A key not
    // seen before has no type to match.
    if (!value || (known != values_.end() && known->second.index() != value->index())) {
      throw std::runtime_error(fmt::format("the setting \"{}\" in {} has the wrong type", key, origin));
    }
    values_.insert_or_assign(key, std::move(*value));
  }
}

// The reference points into the map, so a later overlay of the same key changes what it refers to.
// `kind` serves only to word the error.
template <class T>
const T& Settings::Get(std::string_view key, std::string_view kind) const {
  const auto entry = values_.find(key);
  if (entry == values_.end()) throw std::runtime_error(fmt::format("the setting \"{}\" is missing", key));
  if (!std::holds_alternative<T>(entry->second)) ThrowNotA(key, kind);
  return std::get<T>(entry->second);
}

bool Settings::Has(std::string_view key) const { return values_.contains(key); }
const std::string& Settings::GetString(std::string_view key) const { return Get<std::string>(key, "a text"); }
double Settings::GetNumber(std::string_view key) const { return Get<double>(key, "a number"); }
bool Settings::GetBool(std::string_view key) const { return Get<bool>(key, "true or false"); }

int Settings::GetInt(std::string_view key) const {
  const double number = GetNumber(key);
  if (!IsInt(number)) ThrowNotA(key, "a whole number");
  return static_cast<int>(number);
}

std::vector<std::string> Settings::GetStrings(std::string_view key) const {
  return Get<List>(key, "a list of texts");
}

}  // namespace lw
