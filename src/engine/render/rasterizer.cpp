/*
 * Fills textured, tinted triangles into a bitmap on the processor. Rasterize turns index triples
 * into corners in target pixels, with y running down, and FillTriangle cuts each triangle into
 * rows. FillSpan then samples the atlas page along a row and blends. Colours are taken as already
 * multiplied by their alpha, and batches go in list order because later ones blend over earlier
 * ones.
 */
#include "engine/render/rasterizer.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>

#include "engine/render/atlas.h"
#include "engine/render/pixel_lanes.h"

namespace lw {
namespace {

// What varies over a triangle: the page pixel to sample (x, y), and the tint (r, g, b, a).
using Values = std::array<float, 6>;

struct Corner {
  Vec2 position;
  Values values;
};

// Blends all channels at once, with weight out of 256: 100 and 200 at weight 64 give (100 * 192 +
// 200 * 64) / 256 = 125.
Lanes Mix(Lanes a, Lanes b, int weight) {
  return (a * (256 - weight) + b * weight + kHalves) >> 8 & kLowBytes;
}

Pixel Sample(const AtlasPage& page, float x, float y) {
  // Positions have 8 fractional bits: 10.25 becomes 2624, which is column 10 with weight 64. The
  // upper bound stops at the last column but one, since the right and lower neighbours are read
  // too, so a page needs at least 2 x 2 pixels.
  const int fixedX = std::clamp(static_cast<int>(x * 256), 0, (page.width() - 1) * 256 - 1);
  const int fixedY = std::clamp(static_cast<int>(y * 256), 0, (page.height() - 1) * 256 - 1);
  const Pixel* upper = page.Row(fixedY >> 8) + (fixedX >> 8);
  const Pixel* lower = upper + page.width();
  return Gather(Mix(Mix(Spread(upper[0]), Spread(upper[1]), fixedX & 255),
                    Mix(Spread(lower[0]), Spread(lower[1]), fixedX & 255), fixedY & 255));
}

void FillSpan(Pixel* out, int count, Values start, const Values& step, const AtlasPage& page) {
  const float* at = start.data();
  const float* by = step.data();
  for (int i = 0; i < count; ++i, ++out) {
    // Worked out from the start each time, so rounding errors do not add up along a span.
    const Pixel source = Sample(page, at[0] + by[0] * i, at[1] + by[1] * i);
    if (std::bit_cast<std::uint32_t>(source) == 0) continue;
    const float kept = 1 - source.a * (at[5] + by[5] * i) * (1.0F / 255);
    // The 0.5 makes the cut to an integer round to nearest. Alpha is not written: the target stays
    // opaque.
    const int r = source.r * (at[2] + by[2] * i) + out->r * kept + 0.5F;
    const int g = source.g * (at[3] + by[3] * i) + out->g * kept + 0.5F;
    const int b = source.b * (at[4] + by[4] * i) + out->b * kept + 0.5F;
    out->r = std::clamp(r, 0, 255);
    out->g = std::clamp(g, 0, 255);
    out->b = std::clamp(b, 0, 255);
  }
}

// The first pixel whose centre is not before the edge. Triangles that share an edge thus share no pixel.
int FirstPixel(float edge, int limit) { return std::clamp<float>(std::ceil(edge - 0.5F), 0, limit); }

float EdgeAt(Vec2 from, Vec2 to, float y) {
  return from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y);
}

void FillTriangle(Bitmap& target, std::array<Corner, 3> corners, const AtlasPage& page) {
  std::sort(corners.begin(), corners.end(),
            [](const Corner& a, const Corner& b) { return a.position.y < b.position.y; });
  const auto& [top, middle, bottom] = corners;
  const Vec2 u = middle.position - top.position;
  const Vec2 v = bottom.position - top.position;
  // Twice the signed area. Its sign cancels in the divisions below, so either winding is drawn.
  const float area = u.x * v.y - u.y * v.x;
  if (std::abs(area) < 1e-4F) return;

  Values perX, perY;
  for (std::size_t k = 0; k < perX.size(); ++k) {
    const float alongU = middle.values[k] - top.values[k];
    const float alongV = bottom.values[k] - top.values[k];
    // Solves for the change per pixel. With u = (4, 0), v = (0, 2) and a value growing by 1 along
    // u, perX is 1 * 2 / 8 = 0.25 and perY is 0.
    perX[k] = (alongU * v.y - alongV * u.y) / area;
    perY[k] = (alongV * u.x - alongU * v.x) / area;
  }

  const int endRow = FirstPixel(bottom.position.y, target.height);
  for (int row = FirstPixel(top.position.y, target.height); row < endRow; ++row) {
    const float y = row + 0.5F;
    const float longEdge = EdgeAt(top.position, bottom.position, y);
    // This choice also keeps EdgeAt from dividing by zero: a level edge has no row centre between
    // its ends.
    const float shortEdge = y < middle.position.y ? EdgeAt(top.position, middle.position, y)
                                                  : EdgeAt(middle.position, bottom.position, y);
    // Edges at 2.3 and 5.6 give 2 and 6, so pixels 2 to 5 are filled.
    const int first = FirstPixel(std::min(longEdge, shortEdge), target.width);
    const int end = FirstPixel(std::max(longEdge, shortEdge), target.width);
    if (first == end) continue;

    const Vec2 offset = Vec2(first + 0.5F, y) - top.position;
    Values start;
    for (std::size_t k = 0; k < start.size(); ++k) {
      start[k] = top.values[k] + perX[k] * offset.x + perY[k] * offset.y;
    }
    FillSpan(&target.At(first, row), end - first, start, perX, page);
  }
}

}  // namespace

Bitmap Rasterize(const DrawList& list, int width, int height) {
  // On one thread, which needs the least memory.
  TheAtlas().Finish(1);
  Bitmap target(width, height, {0, 0, 0, 255});
  const Vec2 scale = Vec2(width, height) / kScreenSize;
  for (const DrawList::Batch& batch : list.batches()) {
    const AtlasPage& page = *TheAtlas().pages().at(batch.page);
    const auto corner = [&](int index) {
      // The canvas has y up, the bitmap y down. Taking off half a pixel makes whole numbers fall
      // on the centres of page pixels, as Sample expects.
      const auto& [position, uv, tint] = list.vertices()[list.indices()[index]];
      return Corner{Vec2(position.x, kScreenSize.y - position.y) * scale,
                    {uv.x * page.width() - 0.5F, uv.y * page.height() - 0.5F, tint.r / 255.0F,
                     tint.g / 255.0F, tint.b / 255.0F, tint.a / 255.0F}};
    };
    for (int i = batch.first; i < batch.first + batch.count; i += 3) {
      FillTriangle(target, {corner(i), corner(i + 1), corner(i + 2)}, page);
    }
  }
  return target;
}

}  // namespace lw
