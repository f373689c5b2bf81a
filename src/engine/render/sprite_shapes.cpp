/*
 * Covers a rectangle with pieces of a picture by pairing each piece of the area with the part of
 * the picture it shows, from (0, 0) at the bottom left to (1, 1). AddSliced and SlicedPicturePoint
 * both take their cuts from Slice, so what is drawn and what is looked up agree. AddTiled first
 * brings the clip into the surface's own space to find the tiles worth drawing. AddSector builds a
 * fan of triangles around the centre.
 */
#include "engine/render/sprite_shapes.h"

#include <array>
#include <cmath>

#include "engine/render/picture.h"

namespace lw {
namespace {

// The four lines along each axis that cut the area, and the picture, into nine.
struct Slices {
  std::array<Vec2, 4> area;
  std::array<Vec2, 4> picture;
  float scale = 1;
};

// The sprite must not be empty, as its size is a divisor.
Slices Slice(Sprite sprite, const Rect& area) {
  const Edges border = sprite.Border();
  const Vec2 low(border.left, border.bottom);
  const Vec2 high(border.right, border.top);
  // How many times each pair of borders fits. Borders of 20 and 20 in a width of 30 give 0.75, so
  // each shrinks to 15 and the middle vanishes. The tiny minimum avoids dividing by zero where
  // there is no border.
  const Vec2 room = area.Size() / glm::max(low + high, 1e-3F);
  const float scale = std::min({1.0F, room.x, room.y});
  return {{area.min, area.min + low * scale, area.max - high * scale, area.max},
          {Vec2(0), low / sprite.Size(), 1.0F - high / sprite.Size(), Vec2(1)},
          scale};
}

}  // namespace

void AddSliced(DrawList& list, const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint) {
  if (!sprite || area.Empty()) return;
  const auto [at, from, scale] = Slice(sprite, area);
  const AtlasRegion& region =
      sprite.picture()->Region(sprite.Size() * scale * list.PixelsPerUnit(surface), paint.tone);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      const Rect cell{{at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}};
      const Rect part{{from[x].x, from[y].y}, {from[x + 1].x, from[y + 1].y}};
      if (!cell.Empty()) list.AddRegion(surface, region, cell, paint, part);
    }
  }
}

Vec2 SlicedPicturePoint(Sprite sprite, const Rect& area, Vec2 point) {
  const auto [at, from, scale] = Slice(sprite, area);
  Vec2 result{};
  for (int axis = 0; axis < 2; ++axis) {
    for (int i = 0; i < 3; ++i) {
      const float length = at[i + 1][axis] - at[i][axis];
      // Later strips overwrite earlier ones, so the last that begins at or before the point
      // decides. With cuts at 0, 10, 90, 100 and a picture cut at 0, 0.25, 0.75, 1, point 50 gives
      // 0.5. A point before the area gives 0.
      if (length <= 0 || point[axis] < at[i][axis]) continue;
      result[axis] = Lerp(from[i][axis], from[i + 1][axis], (point[axis] - at[i][axis]) / length);
    }
  }
  return result;
}

void AddTiled(DrawList& list, const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint) {
  if (!sprite) return;
  // The area may be many screens long: only the tiles within the clip are visited.
  Rect seen{Vec2(INFINITY), Vec2(-INFINITY)};
  const auto [low, high] = surface.clip;
  // All four corners count, because a turned surface may put any of them outermost.
  for (const Vec2 corner : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y)}) {
    const std::optional<Vec2> local = surface.toScreen.Unflat(corner);
    if (!local) return;
    seen = {glm::min(seen.min, *local), glm::max(seen.max, *local)};
  }
  seen = seen.Intersection(area);
  if (seen.Empty()) return;

  const Vec2 size = sprite.Size();
  const AtlasRegion& region = sprite.picture()->Region(size * list.PixelsPerUnit(surface), paint.tone);
  const Vec2 start(area.min.x, area.max.y);
  // Rows count upwards from the top edge, so those in the area are negative. An area 100 high with
  // tiles of 40 has rows -3 to -1, and the lowest shows just the upper half of its tile.
  const Vec2 first = glm::floor((seen.min - start) / size);
  const Vec2 end = glm::ceil((seen.max - start) / size);
  for (int row = first.y; row < end.y; ++row) {
    for (int column = first.x; column < end.x; ++column) {
      const Rect tile{start + size * Vec2(column, row), start + size * Vec2(column + 1, row + 1)};
      const Rect shown = tile.Intersection(area);
      list.AddRegion(surface, region, shown, paint,
                     {(shown.min - tile.min) / size, (shown.max - tile.min) / size});
    }
  }
}

void AddSector(DrawList& list, const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint,
               float turns) {
  constexpr int kOctants = 8;
  const auto vertex = [&area](Vec2 uv) { return MeshVertex{area.min + area.Size() * uv, uv}; };
  const auto rim = [&](float turn) {
    const float angle = Radians(std::copysign(turn, turns) * 360);
    const Vec2 direction(std::sin(angle), std::cos(angle));
    // Dividing by the larger part pushes the direction out to the square's edge: an eighth of a
    // turn reaches the corner (1, 1).
    return vertex(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
  };
  // Corners fall on whole octants, so no triangle cuts across one. For 0.3 turns there are three
  // triangles, the last ending at 0.3.
  for (float octant = 0; octant < std::min(std::abs(turns), 1.0F) * kOctants; ++octant) {
    const MeshVertex triangle[] = {vertex(Vec2(0.5F)), rim(octant / kOctants),
                                   rim(std::min((octant + 1) / kOctants, std::abs(turns)))};
    list.AddTriangles(surface, triangle, sprite, paint);
  }
}

}  // namespace lw
