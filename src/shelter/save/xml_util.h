// Turns the shelter's records into XML text and back. It knows the save records and the sprite list.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace pugi {
class xml_node;
}

namespace lw::shelter::XmlUtil {

// Indented, from the opening tag to the closing one: without an XML declaration or a final line end.
std::string TextOf(pugi::xml_node element);

template <class T>
std::string Serializer(const T& record);

// An element that is absent leaves its field at the default. Throws a `FormatError` that says what is wrong.
template <class T>
T Parse(std::string_view text);

// None where `Parse` would throw.
template <class T>
std::optional<T> Deserialize(std::string_view text);

// Throws like `Parse`.
template <class T>
T Deserialize(std::istream& stream);

}  // namespace lw::shelter::XmlUtil
