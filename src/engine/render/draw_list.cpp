/*
 * Turns rectangles, pictures and meshes into tinted triangles in screen points, cut to the
 * surface's clip and batched by atlas page. The public Add methods all lead to AddClipped, which
 * cuts, and AddPolygon, which appends vertices and indices. Clear comes first in a frame, since it
 * may empty the atlas and void regions already looked up. Polygons must be convex, for both the
 * cutting and the triangle fans.
 */
#include "engine/render/draw_list.h"

#include <array>
#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/picture.h"

namespace lw {
namespace {

using Vertex = DrawList::Vertex;

std::uint8_t ToByte(float value) {
  return static_cast<std::uint8_t>(std::clamp(value, 0.0F, 1.0F) * 255 + 0.5F);
}

// Additive paint keeps its premultiplied colour but gets alpha 0: white at alpha 0.25 becomes (64,
// 64, 64, 64) in the normal blend and (64, 64, 64, 0) in the additive one.
Pixel Tint(Color color, float opacity, Blend blend) {
  const float alpha = std::min(color.a * opacity, 1.0F);
  return {ToByte(color.r * alpha), ToByte(color.g * alpha), ToByte(color.b * alpha),
          ToByte(blend == Blend::Additive ? 0 : alpha)};
}

Vertex Between(const Vertex& from, const Vertex& to, float t) {
  const auto mix = [t](int a, int b) { return static_cast<std::uint8_t>(a + (b - a) * t + 0.5F); };
  return {Lerp(from.position, to.position, t),
          Lerp(from.uv, to.uv, t),
          {mix(from.color.r, to.color.r), mix(from.color.g, to.color.g), mix(from.color.b, to.color.b),
           mix(from.color.a, to.color.a)}};
}

// A convex polygon. A cut adds one corner at most; the rest is a margin for rounding in slivers.
struct Polygon {
  std::array<Vertex, 24> corners;
  std::size_t count = 0;

  // Keeps the side of an upright line towards which `direction` (1 or -1) points.
  void Cut(int axis, float limit, float direction) {
    Polygon kept;
    for (std::size_t i = 0; i < count; ++i) {
      const Vertex& a = corners[i];
      const Vertex& b = corners[i + 1 < count ? i + 1 : 0];
      const float depthA = (a.position[axis] - limit) * direction;
      const float depthB = (b.position[axis] - limit) * direction;
      // A corner on the line has depth 0: it is kept, and the strict test below adds no second
      // one.
      if (depthA >= 0) kept.corners[kept.count++] = a;
      // From depth -2 to 6 the crossing lies at -2 / (-2 - 6) = 0.25 of the way.
      if (depthA * depthB < 0) kept.corners[kept.count++] = Between(a, b, depthA / (depthA - depthB));
    }
    *this = kept;
  }
};

}  // namespace

void DrawList::Clear(float density) {
  density_ = density;
  vertices_.clear();
  indices_.clear();
  batches_.clear();
  TheAtlas().BeginFrame();
}

Vec2 DrawList::PixelsPerUnit(const Surface& surface) const {
  const Affine& map = surface.toScreen;
  const Vec2 scale(std::sqrt(map.x.x * map.x.x + map.x.y * map.x.y),
                   std::sqrt(map.y.x * map.y.x + map.y.y * map.y.y));
  return scale * (density_ * surface.detail);
}

void DrawList::AddSprite(const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint,
                         const Rect& part) {
  // What cannot be seen is not worth loading.
  if (!sprite || paint.color.a * surface.alpha <= 0) return;
  // The size of the whole picture, even when a part is shown: 100 units at 2 pixels each, filled
  // by half the picture, ask for 400. A mirrored area counts as positive.
  const Vec2 outputPixels = glm::abs(area.Size() * PixelsPerUnit(surface) / part.Size());
  // Written so that NaN, from an empty part over an empty area, returns too.
  if (!(outputPixels.x > 0 && outputPixels.y > 0)) return;
  AddRegion(surface, sprite.picture()->Region(outputPixels, paint.tone), area, paint, part);
}

void DrawList::AddRegion(const Surface& surface, const AtlasRegion& region, const Rect& area,
                         const Paint& paint, const Rect& part) {
  const Pixel tint = Tint(paint.color, surface.alpha, paint.blend);
  // Four zero bytes change nothing in either blend; alpha 0 alone may still add light.
  if (tint == Pixel{}) return;
  const Affine& map = surface.toScreen;
  const Vec2 uvMin = region.origin + region.span * part.min;
  const Vec2 uvMax = region.origin + region.span * part.max;
  const Vertex quad[] = {{map.Flat(area.min), uvMin, tint},
                         {map.Flat({area.max.x, area.min.y}), {uvMax.x, uvMin.y}, tint},
                         {map.Flat(area.max), uvMax, tint},
                         {map.Flat({area.min.x, area.max.y}), {uvMin.x, uvMax.y}, tint}};
  AddClipped(quad, surface.clip, region.page);
}

void DrawList::AddRect(const Surface& surface, const Rect& area, const Paint& paint) {
  Paint toned = paint;
  // Plain colour has no picture to turn grey, so the paint is turned instead: pure red becomes 0.3
  // in each channel.
  if (Color& c = toned.color; paint.tone == Tone::Grey)
    c.r = c.g = c.b = 0.3F * c.r + 0.59F * c.g + 0.11F * c.b;
  AddRegion(surface, PlainRegion(), area, toned);
}

void DrawList::AddTriangles(const Surface& surface, std::span<const MeshVertex> mesh, Sprite sprite,
                            const Paint& paint) {
  const AtlasRegion& region =
      sprite ? sprite.picture()->Region(sprite.Size() * PixelsPerUnit(surface), paint.tone) : PlainRegion();
  // Picture coordinates are clamped so that a mesh cannot reach a neighbour on the page.
  const auto place = [&](const MeshVertex& v) {
    return Vertex{surface.toScreen.Flat(v.position),
                  region.origin + region.span * glm::clamp(v.uv, 0.0F, 1.0F),
                  Tint(v.color * paint.color, surface.alpha, paint.blend)};
  };
  // Leftover vertices are dropped. Adding 2 to i avoids the wrap that size() - 2 would have on an
  // empty mesh.
  for (std::size_t i = 0; i + 2 < mesh.size(); i += 3) {
    const Vertex triangle[] = {place(mesh[i]), place(mesh[i + 1]), place(mesh[i + 2])};
    AddClipped(triangle, surface.clip, region.page);
  }
}

void DrawList::AddClipped(std::span<const Vertex> polygon, const Rect& clip, int page) {
  bool inside = true;
  for (const Vertex& v : polygon) inside = inside && clip.Contains(v.position);
  if (inside) return AddPolygon(polygon, page);

  Rect bounds{polygon[0].position, polygon[0].position};
  for (const Vertex& v : polygon) {
    if (!std::isfinite(v.position.x + v.position.y)) return;
    bounds = {glm::min(bounds.min, v.position), glm::max(bounds.max, v.position)};
  }
  if (!bounds.Overlaps(clip)) return;

  Polygon cut;
  for (const Vertex& v : polygon) cut.corners[cut.count++] = v;
  for (int axis = 0; axis < 2; ++axis) {
    if (bounds.min[axis] < clip.min[axis]) cut.Cut(axis, clip.min[axis], 1);
    if (bounds.max[axis] > clip.max[axis]) cut.Cut(axis, clip.max[axis], -1);
  }
  // A cut may leave fewer than 3 corners, which make no triangle.
  if (cut.count >= 3) AddPolygon({cut.corners.data(), cut.count}, page);
}

void DrawList::AddPolygon(std::span<const Vertex> polygon, int page) {
  // Only the last batch can go on: joining an earlier one would change the drawing order.
  if (batches_.empty() || batches_.back().page != page) {
    batches_.push_back({page, static_cast<int>(indices_.size()), 0});
  }
  const int first = static_cast<int>(vertices_.size());
  const int triangles = static_cast<int>(polygon.size()) - 2;
  for (const Vertex& v : polygon) vertices_.push_back(v);
  // A fan round the first corner: a quad that starts at vertex 10 gives 10, 11, 12 and 10, 12, 13.
  for (int i = 1; i <= triangles; ++i) {
    indices_.push_back(first);
    indices_.push_back(first + i);
    indices_.push_back(first + i + 1);
  }
  batches_.back().count += 3 * triangles;
}

const AtlasRegion& DrawList::PlainRegion() const {
  // Taking the page in use lets plain colour join the current batch. Page 0 exists from the
  // atlas's constructor on.
  return TheAtlas().pages()[batches_.empty() ? 0 : batches_.back().page]->plain();
}

}  // namespace lw
