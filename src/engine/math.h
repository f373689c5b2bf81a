// The small value types of space and colour that the whole engine speaks in. y points up.
#pragma once

#include <algorithm>
#include <cstdint>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <numbers>
#include <optional>

namespace lw {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

// The screen in canvas units. A "screen point" counts from its bottom left corner.
inline constexpr Vec2 kScreenSize{720, 1280};

constexpr float Radians(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }

// Blends from `from` to `to` and stops at both ends.
template <class T>
constexpr T Lerp(const T& from, const T& to, float fraction) {
  return from + (to - from) * std::clamp(fraction, 0.0F, 1.0F);
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5F; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Overlaps(const Rect& other) const { return !Intersection(other).Empty(); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  Rect Grown(float margin) const { return {min - margin, max + margin}; }
  bool operator==(const Rect&) const = default;
};

// Widths of the four edges of a rectangle: padding, or the border of a nine-slice picture.
struct Edges {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;

  static constexpr Edges All(float width) { return {width, width, width, width}; }
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
    return {channel(16), channel(8), channel(0), alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

// An affine map of space: where it takes the three axes and the origin.
struct Affine {
  Vec3 x{1, 0, 0};
  Vec3 y{0, 1, 0};
  Vec3 z{0, 0, 1};
  Vec3 origin{};

  // Scales, then turns by the angles in degrees (about z, x and y, in this order), then moves.
  static Affine From(Vec3 position, Vec3 degrees, Vec3 scale);

  Vec3 Direction(Vec3 v) const { return x * v.x + y * v.y + z * v.z; }
  Vec3 Point(Vec3 p) const { return Direction(p) + origin; }
  // Maps a point of the local x-y plane and drops the depth, as drawing does.
  Vec2 Flat(Vec2 p) const { return Vec2(x) * p.x + Vec2(y) * p.y + Vec2(origin); }
  // The point of the local x-y plane that `Flat` takes to `p`; none when the plane has shrunk to a line.
  std::optional<Vec2> Unflat(Vec2 p) const;
  // The upright box around a mapped rectangle.
  Rect Bounds(const Rect& rect) const;
  // The identity when the map has collapsed and cannot be undone.
  Affine Inverse() const;

  Affine operator*(const Affine& inner) const {
    return {Direction(inner.x), Direction(inner.y), Direction(inner.z), Point(inner.origin)};
  }
};

}  // namespace lw
