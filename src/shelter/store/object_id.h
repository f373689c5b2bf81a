// The identity of anything the shelter holds: which configuration object it is, and which one of its kind.
#pragma once

#include <compare>
#include <functional>
#include <glm/vec2.hpp>
#include <string>

namespace lw::shelter {
inline namespace EntitySpace {

struct ObjectID {
  int pID = 0;  // The private instance id; 0 for objects that share one pile.
  int oID = 0;  // The configuration object id.

  constexpr ObjectID() = default;
  constexpr ObjectID(int p, int o) : pID(p), oID(o) {}
  constexpr explicit ObjectID(glm::ivec2 pair) : pID(pair.x), oID(pair.y) {}

  // Draws a fresh private id when asked to and the object is kept singly.
  static ObjectID CreateID(int id, bool needCreateSingleID);

  void SetValue(int p, int o) { *this = {p, o}; }
  void Clone(glm::ivec2 pair) { *this = ObjectID(pair); }
  std::string ToString() const;

  // Piles come first, by object id; singly kept objects follow in the order in which they were made.
  auto operator<=>(const ObjectID&) const = default;
};

}  // namespace EntitySpace
}  // namespace lw::shelter

template <>
struct std::hash<lw::shelter::ObjectID> {
  std::size_t operator()(lw::shelter::ObjectID id) const { return static_cast<unsigned>(id.pID ^ id.oID); }
};
