// The triangles of one frame, in drawing order. Pictures, glyphs and plain colour share atlas pages and are
// clipped here, so a frame is usually a handful of draw calls. Keep one list and `Clear` it for each frame.
#pragma once

#include <span>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"
#include "engine/render/sprite.h"

namespace lw {

struct AtlasRegion;

// Where a graphic draws: the map from its local space to the screen, and what its ancestors impose on it.
struct Surface {
  Affine toScreen;
  Rect clip{{0, 0}, kScreenSize};
  float alpha = 1;
  // Pictures and glyphs are prepared as if they were shown this many times larger.
  float detail = 1;
};

enum class Blend : std::uint8_t { Normal, Additive };
// A silhouette is the picture's shape in white, for glows and flashes.
enum class Tone : std::uint8_t { Natural, Grey, Silhouette };

struct Paint {
  Color color;
  Blend blend = Blend::Normal;
  Tone tone = Tone::Natural;
};

// Points and parts of a picture count from (0, 0) at its bottom left to (1, 1).
inline constexpr Rect kWholePicture{{0, 0}, {1, 1}};

struct MeshVertex {
  Vec2 position{};
  Vec2 uv{};
  Color color;
};

class DrawList {
 public:
  // A screen point, a point of an atlas page (0 to 1 from its top left) and a tint.
  struct Vertex {
    Vec2 position;
    Vec2 uv;
    Pixel color;
  };
  // A stretch of indices that draws from one atlas page.
  struct Batch {
    int page;
    int first;
    int count;
  };

  // Starts a frame for an output with this many pixels to a canvas unit. What any list held before is void.
  void Clear(float density = 1);

  // Stretches the picture, or a part of it, over a local rectangle. An empty sprite draws nothing.
  void AddSprite(const Surface& surface, Sprite sprite, const Rect& area, const Paint& paint = {},
                 const Rect& part = kWholePicture);
  void AddRect(const Surface& surface, const Rect& area, const Paint& paint);
  // Three vertices to a triangle; in plain colour when the sprite is empty.
  void AddTriangles(const Surface& surface, std::span<const MeshVertex> mesh, Sprite sprite = {},
                    const Paint& paint = {});

  // For graphics that draw many quads from regions that they look up once: slices, tiles, glyphs.
  void AddRegion(const Surface& surface, const AtlasRegion& region, const Rect& area, const Paint& paint,
                 const Rect& part = kWholePicture);
  // How many output pixels a local unit covers along each axis.
  Vec2 PixelsPerUnit(const Surface& surface) const;

  int DrawCalls() const { return static_cast<int>(batches_.size()); }
  std::span<const Vertex> vertices() const { return vertices_; }
  std::span<const int> indices() const { return indices_; }
  std::span<const Batch> batches() const { return batches_; }

 private:
  void AddClipped(std::span<const Vertex> polygon, const Rect& clip, int page);
  void AddPolygon(std::span<const Vertex> polygon, int page);
  const AtlasRegion& PlainRegion() const;

  float density_ = 1;
  std::vector<Vertex> vertices_;
  std::vector<int> indices_;
  std::vector<Batch> batches_;
};

}  // namespace lw
