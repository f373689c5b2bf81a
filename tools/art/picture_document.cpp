/*
 * Assembles a picture's document by following references. The constructor lists the definitions in
 * reach by id, then Draw copies the shapes, fills in values and notes each id they refer to. Those
 * ids wait in a list, and copying a definition may add more, until none is left. Text must come
 * after Draw, and an object serves a single picture because its document and its sets of ids are
 * not reset.
 */
#include "art/picture_document.h"

#include <sstream>
#include <stdexcept>
#include <string_view>

namespace lw::tools {
namespace {

constexpr auto kNone = std::string::npos;
constexpr const char* kNameLetters = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_-";

}  // namespace

// With id = 2, coin/{id} becomes coin/2. A brace that does not enclose just name letters stays as
// it is, while an empty pair throws like an unknown name.
std::string Substitute(std::string text, const Values& values) {
  for (size_t open = text.find('{'); open != kNone; open = text.find('{', open)) {
    const size_t close = text.find_first_not_of(kNameLetters, open + 1);
    if (close == kNone || text[close] != '}') {
      ++open;
      continue;
    }
    const std::string name = text.substr(open + 1, close - open - 1);
    const auto value = values.find(name);
    if (value == values.end()) throw std::runtime_error("no value for {" + name + "}");
    text.replace(open, close - open + 1, value->second);
    // Continues after the inserted value, so braces within a value are not expanded again.
    open += value->second.size();
  }
  return text;
}

// The collected nodes are handles into the callers' documents, which must therefore outlive this
// object.
PictureDocument::PictureDocument(const std::vector<pugi::xml_node>& scopes, Values values)
    : values_(std::move(values)) {
  for (pugi::xml_node scope : scopes) {
    for (pugi::xml_node definitions : scope.children("defs")) Collect(definitions);
  }
}

void PictureDocument::Draw(pugi::xml_node picture) {
  // Created before the shapes, so that the definitions come first in the output although they are
  // filled in later.
  pugi::xml_node definitions = document_.append_child("defs");
  for (pugi::xml_node shape : picture.children()) Fill(document_.append_copy(shape));

  while (!wanted_.empty()) {
    const std::string id = std::move(wanted_.back());
    wanted_.pop_back();
    if (defined_.contains(id)) continue;
    const auto found = available_.find(id);
    if (found == available_.end()) throw std::runtime_error("nothing has the id #" + id);
    // Marked before its own references are followed, so definitions that refer to each other in a
    // circle do not loop for ever.
    defined_.insert(id);
    Fill(definitions.append_copy(found->second));
  }
}

std::string PictureDocument::Text() const {
  std::ostringstream text;
  document_.save(text, "", pugi::format_raw | pugi::format_no_declaration);
  return text.str();
}

// An id that is already listed keeps its first node, which makes the nearest scope win. Nested
// elements are listed too, so a shape inside a group can be referred to by itself.
void PictureDocument::Collect(pugi::xml_node definitions) {
  for (pugi::xml_node node : definitions.children()) {
    if (pugi::xml_attribute id = node.attribute("id"))
      available_.emplace(Substitute(id.value(), values_), node);
    Collect(node);
  }
}

void PictureDocument::Fill(pugi::xml_node node) {
  if (node.type() == pugi::node_pcdata) node.set_value(Substitute(node.value(), values_).c_str());
  for (pugi::xml_attribute attribute : node.attributes()) {
    attribute.set_value(Substitute(attribute.value(), values_).c_str());
    NoteReferences(attribute);
  }
  for (pugi::xml_node child : node.children()) Fill(child);
}

// Must see the value after substitution, as an id or a reference may contain a {name}. The ending
// href also covers xlink:href, and a style such as fill:url(#gold);stroke:url(#rim) yields both
// gold and rim.
void PictureDocument::NoteReferences(pugi::xml_attribute attribute) {
  constexpr std::string_view kUrl = "url(#";
  const std::string_view name = attribute.name();
  const std::string_view value = attribute.value();
  if (name == "id") defined_.emplace(value);
  if (name.ends_with("href") && value.starts_with('#')) wanted_.emplace_back(value.substr(1));
  for (size_t at = value.find(kUrl); at != kNone; at = value.find(kUrl, at)) {
    at += kUrl.size();
    wanted_.emplace_back(value.substr(at, value.find(')', at) - at));
  }
}

}  // namespace lw::tools
