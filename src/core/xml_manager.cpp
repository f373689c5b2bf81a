/*
 * Loads XML resources on first request, keeps the parsed documents in the run state and turns
 * their elements into maps of texts. The table readers go through Root, which has LoadFile make
 * the document current and then looks up the root element in it; ReadEntry flattens one row with
 * InnerText.
 */
#include "core/xml_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/errors.h"
#include "core/game_const.h"
#include "engine/platform/resources.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct Documents {
  std::map<std::string, pugi::xml_document, std::less<>> _xmlFileLoadedIndexs;
  pugi::xml_node _curXmlDoc;
};

}  // namespace

std::string XmlManager::ResourceName(std::string_view fileName) {
  return fmt::format("{}{}.xml", GameConst::_CONFIG_PATH, fileName);
}

void XmlManager::LoadFile(std::string_view fileName) {
  auto& [loaded, current] = RunState<Documents>();
  auto found = loaded.find(fileName);
  if (found == loaded.end()) {
    const std::optional<std::string> text = Assets().ReadText(ResourceName(fileName));
    if (!text) return;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed = document.load_buffer(text->data(), text->size(), kParseOptions);
    if (!parsed) {
      const auto end = text->begin() + std::min(parsed.offset, std::ssize(*text));
      throw ConfigError(fmt::format("{}, line {}: {}", ResourceName(fileName),
                                    std::count(text->begin(), end, '\n') + 1, parsed.description()));
    }
    // The document is moved into the map before a node is taken from it. Map entries stay in place
    // when others are added, so earlier nodes remain valid.
    found = loaded.emplace(fileName, std::move(document)).first;
  }
  current = found->second.root();
}

pugi::xml_node XmlManager::Root(std::string_view fileName, std::string_view rootName) {
  LoadFile(fileName);
  const Documents& documents = RunState<Documents>();
  // LoadFile returns quietly when the resource is absent and leaves the former document current,
  // so without this check the root would be sought in the wrong file.
  if (!documents._xmlFileLoadedIndexs.contains(fileName))
    throw ConfigError(ResourceName(fileName) + " is missing");
  const pugi::xml_node root = documents._curXmlDoc.child(std::string(rootName).c_str());
  if (!root)
    throw ConfigError(fmt::format("{}: the root element is not {}", ResourceName(fileName), rootName));
  return root;
}

XmlManager::Entry XmlManager::ReadEntry(std::string_view fileName, pugi::xml_node node) {
  Entry entry;
  for (const pugi::xml_node child : node) {
    if (child.type() != pugi::node_element) continue;
    // emplace refuses a name it already holds, so a repeated field raises an error instead of
    // losing a value.
    if (!entry.emplace(child.name(), InnerText(child)).second) {
      throw ConfigError(
          fmt::format("{}: {} is repeated in {}", ResourceName(fileName), child.name(), node.name()));
    }
  }
  return entry;
}

std::vector<XmlManager::Entry> XmlManager::GetXmlFileData(std::string_view fileName) {
  std::vector<Entry> entries;
  for (const pugi::xml_node node : Root(fileName, fileName)) {
    if (node.type() == pugi::node_element) entries.push_back(ReadEntry(fileName, node));
  }
  return entries;
}

XmlManager::Entry XmlManager::GetXmlDataByKey(std::string_view fileName, const std::string& name) {
  const pugi::xml_node node = Root(fileName, fileName).child(name.c_str());
  if (!node) throw ConfigError(fmt::format("{}: there is no element {}", ResourceName(fileName), name));
  return ReadEntry(fileName, node);
}

std::string XmlManager::InnerText(pugi::xml_node node) {
  // An element has no value of its own, a text node does: <a>x<b>y</b>z</a> gives "xyz".
  std::string text = node.value();
  for (const pugi::xml_node child : node) text += InnerText(child);
  return text;
}

}  // namespace lw
