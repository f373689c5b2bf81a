// Where a widget stands in its parent. Every widget keeps its pivot in its middle.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace lw::kit {

struct Place {
  Vec2 anchorMin = anchor::kCenter;
  Vec2 anchorMax = anchor::kCenter;
  Vec2 offset{};
  Vec2 size{};
};

// In the middle, or wherever the parent's layout puts it.
constexpr Place Sized(float width, float height) { return {.size = {width, height}}; }

// With its middle at (x, y) from the parent's middle.
constexpr Place At(float x, float y, float width, float height) {
  return {.offset = {x, y}, .size = {width, height}};
}

// Against an edge or a corner of the parent. Toward that edge a number is the gap; along it, the offset from
// the middle.
inline Place Against(Vec2 edge, Vec2 gap, Vec2 size) {
  const Vec2 inward = 1.0F - 2.0F * edge;
  const Vec2 along = 1.0F - glm::abs(inward);
  return {edge, edge, inward * (gap + size / 2.0F) + along * gap, size};
}
inline Place Top(float x, float gap, float w, float h) { return Against(anchor::kTop, {x, gap}, {w, h}); }
inline Place Bottom(float x, float gap, float w, float h) {
  return Against(anchor::kBottom, {x, gap}, {w, h});
}
inline Place Left(float gap, float y, float w, float h) { return Against(anchor::kLeft, {gap, y}, {w, h}); }
inline Place Right(float gap, float y, float w, float h) { return Against(anchor::kRight, {gap, y}, {w, h}); }
inline Place TopLeft(float x, float y, float w, float h) { return Against(anchor::kTopLeft, {x, y}, {w, h}); }
inline Place TopRight(float x, float y, float w, float h) {
  return Against(anchor::kTopRight, {x, y}, {w, h});
}
inline Place BottomLeft(float x, float y, float w, float h) {
  return Against(anchor::kBottomLeft, {x, y}, {w, h});
}
inline Place BottomRight(float x, float y, float w, float h) {
  return Against(anchor::kBottomRight, {x, y}, {w, h});
}

// Stretched over the parent, less the margins.
constexpr Place Inset(Edges margins = {}) {
  const auto [left, top, right, bottom] = margins;
  return {{0, 0}, {1, 1}, {(left - right) / 2, (bottom - top) / 2}, {-left - right, -top - bottom}};
}
constexpr Place Inset(float margin) { return Inset(Edges::All(margin)); }

// An empty child.
Object& Box(Object& parent, std::string name, const Place& place);
// An empty child as large as its parent, drawn at one of `theme::order`.
Object& Layer(Object& parent, std::string name, int sortingOrder);

}  // namespace lw::kit
