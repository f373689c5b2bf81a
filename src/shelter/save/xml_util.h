// Turns the shelter's records into XML text and back. It knows the six file records and `Flist`.
#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace lw::shelter::XmlUtil {

// Without an XML declaration.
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
