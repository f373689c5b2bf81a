// Builds the SVG document of one picture: its shapes, with a variant's values filled in, and the definitions
// that they refer to.
#pragma once

#include <map>
#include <pugixml.hpp>
#include <set>
#include <string>
#include <vector>

namespace lw::tools {

using Values = std::map<std::string, std::string>;

// Replaces every {name}. Throws if a name has no value.
[[nodiscard]] std::string Substitute(std::string text, const Values& values);

class PictureDocument {
 public:
  // `scopes` are the elements whose <defs> may be used, nearest first.
  PictureDocument(const std::vector<pugi::xml_node>& scopes, Values values);

  // Throws on a reference to an id that nothing defines.
  void Draw(pugi::xml_node picture);
  [[nodiscard]] std::string Text() const;

 private:
  void Collect(pugi::xml_node definitions);
  void Fill(pugi::xml_node node);
  void NoteReferences(pugi::xml_attribute attribute);

  Values values_;
  pugi::xml_document document_;
  std::map<std::string, pugi::xml_node> available_;
  std::set<std::string> defined_;
  std::vector<std::string> wanted_;
};

}  // namespace lw::tools
