/*
 * Builds a test picture, renders one graphic into a frame and reads the pixels back. Bitmap rows
 * run from the top down while callers count y upwards, so Count and Inked read through PixelAt,
 * which turns y over.
 */
#include "support/pixels.h"

#include "engine/render/rasterizer.h"
#include "engine/ui/graphic.h"

namespace lw {

void PrintTo(Pixel pixel, std::ostream* out) {
  *out << +pixel.r << ' ' << +pixel.g << ' ' << +pixel.b << ' ' << +pixel.a;
}

namespace test {

Sprite Quarters(Edges border) {
  constexpr int kHalf = 20;
  constexpr Pixel kColors[2][2] = {{kRed, kGreen}, {kBlue, kWhite}};
  Bitmap bitmap(2 * kHalf, 2 * kHalf);
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) bitmap.At(x, y) = kColors[y / kHalf][x / kHalf];
  }
  return MakeSprite("quarters", bitmap, border);
}

Bitmap DrawAlone(Graphic& graphic) {
  DrawList list;
  graphic.Draw(list, {Affine{.origin = Vec3(-graphic.object().LocalRect().min, 0)}});
  return Rasterize(list);
}

// In a frame 100 high, y = 0 reads row 99.
Pixel PixelAt(const Bitmap& frame, int x, int y) { return frame.At(x, frame.height - 1 - y); }

int Count(const Bitmap& frame, Pixel color, const Rect& within) {
  int count = 0;
  for (int y = within.min.y; y < within.max.y; ++y) {
    for (int x = within.min.x; x < within.max.x; ++x) count += PixelAt(frame, x, y) == color;
  }
  return count;
}

// Starts inside out, so the first pixel that is not black sets both corners: one at (3, 5) gives
// (3, 5) to (4, 6). An all-black frame returns the inverted box.
Rect Inked(const Bitmap& frame) {
  Rect box{kScreenSize, {0, 0}};
  for (int y = 0; y < frame.height; ++y) {
    for (int x = 0; x < frame.width; ++x) {
      if (PixelAt(frame, x, y) == kBlack) continue;
      box = {glm::min(box.min, Vec2(x, y)), glm::max(box.max, Vec2(x + 1, y + 1))};
    }
  }
  return box;
}

}  // namespace test
}  // namespace lw
