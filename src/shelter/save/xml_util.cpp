/*
 * Converts records to XML and back by running the same `Describe` functions with two different
 * forms. `Serializer` passes them a `Writer`, which appends an element for each field, and `Parse`
 * a `Reader`, which looks each element up and assigns the field. Nested records recurse through
 * `Describe` with a form bound to the child element. Text that does not fit ends in a
 * `FormatError`, which the `Deserialize` for a string view turns into an empty optional.
 */
#include "shelter/save/xml_util.h"

#include <fmt/format.h>

#include <cmath>
#include <iterator>
#include <pugixml.hpp>
#include <sstream>

#include "core/errors.h"
#include "core/text_utils.h"
#include "shelter/save/xml_forms.h"

namespace lw::shelter::XmlUtil {
namespace {

// A field that is not a number must not cost the player the whole file at the next start.
constexpr std::string_view kNotANumber = "NaN";

struct Writer {
  pugi::xml_node parent;

  template <class T>
  void operator()(const char* name, T& field) {
    // The new element becomes the parent for whatever the field contains, so nesting in the XML
    // follows nesting in the records.
    Writer inner{parent.append_child(name)};
    if constexpr (std::is_enum_v<T>) {
      inner.parent.text().set(std::string(NameOf(field)).c_str());
    } else if constexpr (std::is_arithmetic_v<T>) {
      // NaN and the infinities are all written as the mark, which `ParseValue` reads back as 0 for
      // a float.
      inner.parent.text().set(
          (std::isfinite(field) ? fmt::to_string(field) : std::string(kNotANumber)).c_str());
    } else {
      Describe(inner, field);
    }
  }
  // Chosen over the general template because it is more specialised. The pointer must be set, as
  // it is followed without a test.
  template <class T>
  void operator()(const char* name, std::shared_ptr<T>& field) {
    (*this)(name, *field);
  }
  void operator()(const char* name, std::string& field) {
    if (!field.empty()) parent.append_child(name).text().set(field.c_str());
  }
  void operator()(const char* name, const char* itemName, auto& list) {
    // An empty list still writes its element, so reading it back gives an empty list, not a
    // missing field.
    Writer items{parent.append_child(name)};
    for (auto& item : list) items(itemName, item);
  }
};

[[noreturn]] void Reject(pugi::xml_node element, std::string_view problem) {
  // The path shows where the problem is, as in `/shelterdata/floordatalist/floordata/level cannot
  // be "x"`.
  throw FormatError(fmt::format("{} {}", element.path(), problem));
}

// Each type that is not a class takes exactly one of these branches. Enums, int, bool and float
// are the kinds a form can hold; another needs a branch here.
template <class T>
std::optional<T> ParseValue(std::string_view text) {
  if constexpr (std::is_enum_v<T>) return EnumNamed<T>(text);
  if constexpr (std::is_same_v<T, int>) return ParseInt(text);
  if constexpr (std::is_same_v<T, bool>) return text == "1" || text == "0" ? text == "1" : ParseBool(text);
  if constexpr (std::is_same_v<T, float>) return text == kNotANumber ? 0.0F : ParseFloat(text);
}

struct Reader {
  pugi::xml_node parent;

  template <class T>
  static void Read(pugi::xml_node element, T& field) {
    if constexpr (std::is_class_v<T>) {
      const Reader inner{element};
      Describe(inner, field);
    } else {
      // Spaces and line breaks around a value are dropped here, whereas strings are taken as they
      // stand.
      const auto value = ParseValue<T>(Trim(element.child_value()));
      if (!value) Reject(element, fmt::format("cannot be \"{}\"", element.child_value()));
      field = *value;
    }
  }
  template <class T>
  static void Read(pugi::xml_node element, std::shared_ptr<T>& field) {
    // Each entry gets a new object with default values, so no two entries share one.
    field = std::make_shared<T>();
    Read(element, *field);
  }
  static void Read(pugi::xml_node element, std::string& field) { field = element.child_value(); }

  void operator()(const char* name, auto& field) const {
    if (const pugi::xml_node element = parent.child(name)) Read(element, field);
  }
  void operator()(const char* name, const char* itemName, auto& list) const {
    const pugi::xml_node element = parent.child(name);
    if (!element) return;
    // Children with other names are neither counted nor read.
    const auto items = element.children(itemName);
    const auto count = static_cast<std::size_t>(std::distance(items.begin(), items.end()));
    // A vector is resized to fit. An array has no `resize`, so its fixed size must equal the
    // count, which also keeps the loop below from running past its end.
    if constexpr (requires { list.resize(count); }) list.resize(count);
    if (list.size() != count) Reject(element, fmt::format("has {} entries, not {}", count, list.size()));
    auto field = list.begin();
    for (const pugi::xml_node item : items) Read(item, *field++);
  }
};

}  // namespace

std::string TextOf(pugi::xml_node element) {
  std::ostringstream text;
  element.print(text, "  ");
  return std::string(Trim(text.view()));
}

template <class T>
std::string Serializer(const T& record) {
  pugi::xml_document document;
  T described = record;  // The forms serve reading too, so they take nothing constant.
  // The document is itself a node, so the root element is written like any other field.
  Writer{document}(RootName(record), described);
  return TextOf(document);
}

template <class T>
T Parse(std::string_view text) {
  pugi::xml_document document;
  // Takes the length explicitly, because a string view need not end in a null character.
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    throw FormatError(fmt::format("not XML: {}", parsed.description()));
  }
  T record;
  const pugi::xml_node root = document.document_element();
  // Absent elements are no error, so without this test the buff file read as survivors would pass
  // as an empty list. The slash in the message matches the form of the element's path.
  if (std::string_view(root.name()) != RootName(record))
    Reject(root, fmt::format("is not /{}", RootName(record)));
  Reader::Read(root, record);
  return record;
}

template <class T>
std::optional<T> Deserialize(std::string_view text) {
  try {
    return Parse<T>(text);
  } catch (const FormatError&) {
    return std::nullopt;
  }
}

template <class T>
T Deserialize(std::istream& stream) {
  return Parse<T>(std::string(std::istreambuf_iterator<char>(stream), {}));
}

// The templates are defined in this source file, so other sources can link only against the types
// instantiated here. A new record needs a line below as well as its `RootName` and `Describe`.
#define LW_XML_RECORD(T)                                   \
  template std::string Serializer(const T&);               \
  template T Parse(std::string_view);                      \
  template std::optional<T> Deserialize(std::string_view); \
  template T Deserialize(std::istream&);

LW_XML_RECORD(S_ShelterData)
LW_XML_RECORD(S_RoleData)
LW_XML_RECORD(S_StoreHouseData)
LW_XML_RECORD(S_BuffData)
LW_XML_RECORD(S_RadioTower)
LW_XML_RECORD(S_ForgeData)
LW_XML_RECORD(Flist)
LW_XML_RECORD(S_FloorData)
LW_XML_RECORD(S_RoleDataNode)
LW_XML_RECORD(S_SlotData)
LW_XML_RECORD(S_ExtraDataNode)
LW_XML_RECORD(S_ContainsData)
LW_XML_RECORD(S_BuffNode)
LW_XML_RECORD(S_ForgeNode)
LW_XML_RECORD(FileInfo)

}  // namespace lw::shelter::XmlUtil
