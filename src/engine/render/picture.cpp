#include "engine/render/picture.h"

#include "engine/platform/log.h"
#include "engine/platform/resources.h"

namespace lw {
namespace {

// Bilinear filtering is sharp and smooth at any offset with about two source pixels to an output pixel.
// Well beyond that it starts to skip pixels, and the next level is the better one.
constexpr float kMostSourcePixelsPerPixel = 2.6F;

Bitmap Read(const PictureFile& picture) {
  if (picture.kept) return *picture.kept;
  const auto file = Assets().Path("pictures/" + picture.path + ".png");
  if (auto bitmap = LoadPng(file)) return std::move(*bitmap);
  LogError("missing picture {}: cannot read {}", picture.path, file.string());
  return {1, 1};
}

int LevelFor(Vec2 resolution, Vec2 outputPixels) {
  int level = 0;
  while (level + 1 < PictureFile::kLevels && resolution.x > outputPixels.x * kMostSourcePixelsPerPixel &&
         resolution.y > outputPixels.y * kMostSourcePixelsPerPixel) {
    resolution *= 0.5F;
    ++level;
  }
  return level;
}

void ApplyTone(Bitmap& bitmap, Tone tone) {
  if (tone == Tone::Natural) return;
  for (Pixel& p : bitmap.pixels) {
    const auto luma = static_cast<std::uint8_t>((77 * p.r + 150 * p.g + 29 * p.b) / 256);
    p.r = p.g = p.b = tone == Tone::Grey ? luma : p.a;
  }
}

}  // namespace

const AtlasRegion& PictureFile::Region(Vec2 outputPixels, Tone tone) {
  std::optional<Bitmap> bitmap;
  if (resolution.x == 0) {
    bitmap = Read(*this);
    resolution = Vec2(bitmap->width, bitmap->height);
  }
  const int level = LevelFor(resolution, outputPixels);
  AtlasRegion& region = regions[static_cast<int>(tone)][level];
  Atlas& atlas = TheAtlas();
  if (atlas.Holds(region)) return region;

  if (!bitmap) bitmap = Read(*this);
  for (int i = 0; i < level || std::max(bitmap->width, bitmap->height) > Atlas::kLargestSide; ++i) {
    bitmap = bitmap->Halved();
  }
  ApplyTone(*bitmap, tone);
  return region = atlas.Add(*bitmap);
}

const Bitmap& PictureFile::KeptPixels() {
  if (!kept) kept = Read(*this);
  return *kept;
}

}  // namespace lw
