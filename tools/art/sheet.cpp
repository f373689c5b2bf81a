/*
 * Parses a sheet and the common definitions, then turns each picture element into a finished SVG
 * string. Two things travel down through nested families: the values, where a nearer attribute
 * replaces an outer one, and the scopes, which are searched for definitions from the nearest
 * outwards. A family by itself draws nothing; its variants do, each drawing the family's pictures
 * and those of the families around it. Faults are thrown as runtime errors, and those inside a
 * picture gain its path on the way up.
 */
#include "art/sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <stdexcept>

#include "art/picture_document.h"

namespace lw::tools {
namespace {

constexpr double kPixelsPerUnit = 2;
constexpr std::string_view kHouseStyle =
    R"(stroke="#2b1a1f" stroke-width="3" stroke-linejoin="round" stroke-linecap="round" )"
    R"(font-family="&quot;M PLUS 1&quot;" font-weight="800")";

// The returned node belongs to the document, so the caller has to keep that alive.
pugi::xml_node Parse(pugi::xml_document& document, std::string_view text, std::string_view what) {
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    const std::string_view before = text.substr(0, result.offset);
    throw std::runtime_error(fmt::format(
        "line {} of {}: {}", 1 + std::count(before.begin(), before.end(), '\n'), what, result.description()));
  }
  return document.document_element();
}

// Reads exactly kCount numbers from an attribute, or returns the given defaults when it is absent.
// Those are zeros unless the caller says otherwise, so a missing size is later refused as not
// positive.
template <size_t kCount>
std::array<double, kCount> Numbers(pugi::xml_node picture, const char* name, const Values& values,
                                   std::array<double, kCount> numbers = {}) {
  if (!picture.attribute(name)) return numbers;
  std::istringstream text(Substitute(picture.attribute(name).value(), values));
  for (double& number : numbers) text >> number;
  // The stream has failed if there were too few numbers, as in "8" for a size. If it has not, one
  // more word means too many, as in "8 6 4".
  if (std::string rest; !text || text >> rest) {
    throw std::runtime_error(fmt::format(R"({}="{}" must hold {} numbers)", name, text.str(), kCount));
  }
  return numbers;
}

// The path is joined to the output and cache folders, so it must not lead out of them. Spaces
// would break the index, whose fields are separated by them. Two dots are refused anywhere, even
// within a name.
void CheckPath(const std::string& path) {
  if (path.empty() || path.starts_with('/') || path.find("..") != std::string::npos ||
      path.find_first_of(" \t\n") != std::string::npos) {
    throw std::runtime_error("a path must be relative and without spaces");
  }
}

Picture Expand(pugi::xml_node node, const std::vector<pugi::xml_node>& scopes, const Values& values) {
  // Starts with the path as written, so that an error in its own substitution can still name the
  // picture.
  Picture picture{.path = node.attribute("path").value()};
  try {
    picture.path = Substitute(picture.path, values);
    CheckPath(picture.path);
    picture.size = Numbers<2>(node, "size", values);
    picture.border = Numbers<4>(node, "border", values);
    const auto [width, height] = picture.size;
    const auto [left, top, right, bottom] = picture.border;
    const auto [x, y] = Numbers<2>(node, "origin", values);
    const auto [density] = Numbers<1>(node, "density", values, {kPixelsPerUnit});
    if (width <= 0 || height <= 0 || density <= 0)
      throw std::runtime_error("size and density must be positive");
    // Borders may meet but not overlap: 5 on the left and 5 on the right do not fit in a width of
    // 8.
    if (left + right > width || top + bottom > height)
      throw std::runtime_error("the border exceeds the size");

    PictureDocument document(scopes, values);
    document.Draw(node);
    // Pixel sizes are rounded up, so 8.3 units at density 2 give 17 pixels rather than 16.6.
    // Without a fixed aspect ratio the drawing stretches over that fraction instead of leaving a
    // gap. The house style sits on the root element, from which shapes inherit what they do not
    // set themselves.
    picture.svg = fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="{}" )"
        R"(height="{}" viewBox="{} {} {} {}" preserveAspectRatio="none" {}>{}</svg>)",
        std::ceil(width * density), std::ceil(height * density), -x, -y, width, height, kHouseStyle,
        document.Text());
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(fmt::format(R"(picture "{}": {})", picture.path, error.what()));
  }
  return picture;
}

// Lays the attributes of `node` over `values`, on top of those of the preset that it is like.
Values With(Values values, pugi::xml_node node) {
  if (pugi::xml_attribute like = node.attribute("like")) {
    // Presets are looked up directly below the sheet's root element, so a preset placed elsewhere
    // is not found.
    const pugi::xml_node preset =
        node.root().first_child().find_child_by_attribute("preset", "name", like.value());
    if (!preset) throw std::runtime_error(fmt::format(R"(no <preset> is named "{}")", like.value()));
    // Copies all attributes, including name, so {name} then gives the preset's name. A like on the
    // preset itself is copied as a plain value and not followed.
    for (pugi::xml_attribute attribute : preset.attributes()) values[attribute.name()] = attribute.value();
  }
  // Comes after the preset, so what the node states itself wins over what it is like.
  for (pugi::xml_attribute attribute : node.attributes()) values[attribute.name()] = attribute.value();
  return values;
}

// A shape outside any picture would silently never be drawn.
void CheckChildren(pugi::xml_node parent, std::string_view alsoAllowed) {
  // Loose text counts as a child with an empty name, which is why the message also prints the
  // child's value.
  for (pugi::xml_node child : parent.children()) {
    const std::string_view name = child.name();
    if (name != "defs" && name != "picture" && name != "family" && name != alsoAllowed) {
      throw std::runtime_error(
          fmt::format("<{}>{} does not belong in <{}>", name, child.value(), parent.name()));
    }
  }
}

// `scopes` are what encloses the family, nearest first. Its variants also draw the outer families' pictures.
void ExpandFamily(pugi::xml_node family, std::vector<pugi::xml_node> scopes, const Values& inherited,
                  std::vector<Picture>& pictures) {
  CheckChildren(family, "variant");
  // A family that has only inner families is fine, because their variants draw its pictures.
  if (!family.child("variant") && !family.child("family")) {
    throw std::runtime_error("a <family> has no <variant>");
  }
  // The list is this call's own copy, so sibling families do not see each other's definitions.
  scopes.insert(scopes.begin(), family);
  const Values values = With(inherited, family);
  for (pugi::xml_node variant : family.children("variant")) {
    // Climbs from this family to the outermost one. An outer picture is thus drawn once for each
    // variant of an inner family, with the inner values and the inner definitions in reach.
    for (pugi::xml_node owner = family; owner.name() == std::string_view("family"); owner = owner.parent()) {
      for (pugi::xml_node node : owner.children("picture")) {
        pictures.push_back(Expand(node, scopes, With(values, variant)));
      }
    }
  }
  for (pugi::xml_node inner : family.children("family")) ExpandFamily(inner, scopes, values, pictures);
}

}  // namespace

std::vector<Picture> ExpandSheet(std::string_view sheet, std::string_view common) {
  // Both documents must live until the last picture is expanded, as the scopes are handles into
  // them. The pictures hold only their own strings and numbers.
  pugi::xml_document sheetDocument, commonDocument;
  const pugi::xml_node root = Parse(sheetDocument, sheet, "the sheet");
  const pugi::xml_node shared = Parse(commonDocument, common, "the common definitions");
  CheckChildren(root, "preset");

  std::vector<Picture> pictures;
  // A picture outside any family has no values, so a {name} in it is an error.
  for (pugi::xml_node node : root.children("picture")) pictures.push_back(Expand(node, {root, shared}, {}));
  for (pugi::xml_node family : root.children("family")) ExpandFamily(family, {root, shared}, {}, pictures);

  // The views point into the pictures, which must not be changed while this set is in use. Two
  // variants whose path lacks a distinguishing value are caught here.
  std::set<std::string_view> paths;
  for (const Picture& picture : pictures) {
    if (!paths.insert(picture.path).second) {
      throw std::runtime_error(fmt::format(R"(picture "{}" is drawn twice)", picture.path));
    }
  }
  return pictures;
}

std::string IndexOf(const std::vector<Picture>& pictures) {
  std::string index;
  for (const Picture& picture : pictures) {
    index +=
        fmt::format("{} {} {}\n", picture.path, fmt::join(picture.size, " "), fmt::join(picture.border, " "));
  }
  return index;
}

}  // namespace lw::tools
