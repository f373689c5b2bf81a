/*
 * Reads a JSON resource and hands out its values as nodes that know their file and path. Load
 * parses the text into one tree, and the nodes derived from it point into that tree and share its
 * ownership. Lookups extend the path, and readers check type and range before they convert. A
 * check that fails on a node ends in Fail, which throws a ConfigError naming the place.
 */
#include "shelter/framework/data_node.h"

#include <fmt/format.h>

#include <limits>
#include <nlohmann/json.hpp>
#include <set>

#include "core/errors.h"
#include "engine/platform/resources.h"

namespace lw::shelter {
namespace {

using Json = nlohmann::json;

// Left alone, the parser would let the last of two equal keys win in silence.
Json ParseWithUniqueKeys(const std::string& text, const std::string& file) {
  // One set for each object still open, the innermost last, so a key may recur in different
  // objects but not within one.
  std::vector<std::set<std::string>> keys;
  return Json::parse(text, [&](int /*depth*/, Json::parse_event_t event, Json& parsed) {
    if (event == Json::parse_event_t::object_start) keys.emplace_back();
    if (event == Json::parse_event_t::object_end) keys.pop_back();
    if (event == Json::parse_event_t::key && !keys.back().insert(parsed.get<std::string>()).second) {
      throw ConfigError(fmt::format("{}: the key {} is repeated", file, parsed.dump()));
    }
    // Answering false would drop the value from the result.
    return true;
  });
}

}  // namespace

DataNode::DataNode(std::shared_ptr<const Json> value, std::string file, std::string path)
    : value_(std::move(value)), file_(std::move(file)), path_(std::move(path)) {}

DataNode DataNode::Load(const std::string& resource) {
  const auto text = Assets().ReadText(resource);
  if (!text) throw ConfigError(fmt::format("{}: the file is missing", resource));
  try {
    return {std::make_shared<const Json>(ParseWithUniqueKeys(*text, resource)), resource, ""};
  } catch (const Json::exception& error) {
    // Turns the parser's own errors into the ConfigError that callers expect, with the file's
    // name.
    throw ConfigError(fmt::format("{}: {}", resource, error.what()));
  }
}

DataNode DataNode::Child(const Json& value, std::string path) const {
  // The aliasing constructor of shared_ptr: the pointer goes to `value`, the ownership stays with
  // the whole tree. A child thus remains valid after its parent node is gone, provided `value`
  // lies in that tree.
  return {{value_, &value}, file_, std::move(path)};
}

// False for anything but an object, so a lookup in a list reports the key as missing.
bool DataNode::Has(const std::string& key) const { return value_->contains(key); }

DataNode DataNode::operator[](const std::string& key) const {
  if (!Has(key)) Fail(fmt::format("\"{}\" is missing", key));
  // A top-level key gets no leading dot: "a", then "a.b".
  return Child(value_->at(key), path_.empty() ? key : path_ + "." + key);
}

std::vector<DataNode> DataNode::Items(std::size_t atLeast) const {
  // Must precede the size test, because an object has a size too.
  Require(value_->is_array(), "expected a list");
  if (value_->size() < atLeast) Fail(fmt::format("expected {} or more entries", atLeast));
  std::vector<DataNode> items;
  // The size before the insertion is the index of the item: "a[0]", then "a[1]".
  for (const Json& item : *value_) items.push_back(Child(item, fmt::format("{}[{}]", path_, items.size())));
  return items;
}

std::vector<DataNode> DataNode::Exactly(std::size_t count) const {
  std::vector<DataNode> items = Items();
  if (items.size() != count) Fail(fmt::format("expected {} entries, found {}", count, items.size()));
  return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Members() const {
  Require(value_->is_object(), "expected an object");
  std::vector<std::pair<std::string, DataNode>> members;
  // Goes through operator[] to give each node its path. Members come sorted by key, not in the
  // order of the file.
  for (const auto& member : value_->items()) members.emplace_back(member.key(), (*this)[member.key()]);
  return members;
}

int DataNode::Int(int atLeast) const {
  // The range is tested as a double, before the conversion to int: 5,000,000,000 is refused
  // instead of being narrowed. 3.0 is refused as well, since it is not stored as an integer.
  if (!value_->is_number_integer() || value_->get<double>() < atLeast ||
      value_->get<double>() > std::numeric_limits<int>::max()) {
    Fail(fmt::format("expected a whole number of {} or more, found {}", atLeast, value_->dump()));
  }
  return value_->get<int>();
}

double DataNode::Number() const {
  // The upper bound lets a caller narrow the result to float without overflow.
  if (!value_->is_number() || value_->get<double>() < 0 ||
      value_->get<double>() > std::numeric_limits<float>::max()) {
    Fail(fmt::format("expected a number of 0 or more, found {}", value_->dump()));
  }
  return value_->get<double>();
}

std::string DataNode::Text() const {
  // The type must be tested first, because get_ref throws the parser's own error for a value that
  // is not a string. An empty text is refused too.
  if (!value_->is_string() || value_->get_ref<const std::string&>().empty()) {
    Fail(fmt::format("expected a text, found {}", value_->dump()));
  }
  return value_->get<std::string>();
}

void DataNode::Require(bool condition, std::string_view problem) const {
  if (!condition) Fail(problem);
}

void DataNode::Fail(std::string_view problem) const {
  // The root has an empty path, so its message is "file: problem" rather than "file: path:
  // problem".
  throw ConfigError(fmt::format("{}: {}{}{}", file_, path_, path_.empty() ? "" : ": ", problem));
}

}  // namespace lw::shelter
