#include "engine/render/picture.h"

#include "engine/platform/log.h"
#include "engine/platform/resources.h"

namespace lw {
namespace {

// Bilinear filtering is sharp and smooth at any offset with about two source pixels to an output pixel.
// Well beyond that it starts to skip pixels, and the next level is the better one.
constexpr float kMostSourcePixelsPerPixel = 2.6F;
// Large pictures are most of the memory and have no fine detail, so they go down to one pixel to a pixel.
constexpr float kLargeArea = 200'000;
constexpr float kLeastSourcePixelsPerPixel = 0.97F;

Bitmap Read(const PictureFile& picture) {
  if (picture.kept) return *picture.kept;
  const auto file = Assets().Path("pictures/" + picture.path + ".png");
  if (auto bitmap = LoadPng(file)) return std::move(*bitmap);
  LogError("missing picture {}: cannot read {}", picture.path, file.string());
  return {1, 1};
}

// Half the resolution, but never stepping over one pixel to a unit, which is the likeliest to be wanted.
Vec2 NextLevel(Vec2 resolution, Vec2 size) {
  const Vec2 half = glm::ceil(resolution * 0.5F);
  const Vec2 natural = glm::ceil(size);
  return resolution.x > natural.x ? glm::clamp(natural, half, resolution) : half;
}

int LevelFor(Vec2 resolution, Vec2 size, Vec2 outputPixels) {
  int level = 0;
  for (; level + 1 < PictureFile::kLevels; ++level) {
    const bool large = resolution.x * resolution.y > kLargeArea;
    const Vec2 spare = large ? NextLevel(resolution, size) - outputPixels * kLeastSourcePixelsPerPixel
                             : resolution - outputPixels * kMostSourcePixelsPerPixel;
    if (spare.x <= 0 || spare.y <= 0) break;
    resolution = NextLevel(resolution, size);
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
  const int level = LevelFor(resolution, size, outputPixels);
  AtlasRegion& region = regions[static_cast<int>(tone)][level];
  Atlas& atlas = TheAtlas();
  if (atlas.Holds(region)) return region;

  if (!bitmap) bitmap = Read(*this);
  for (int i = 0; i < level || std::max(bitmap->width, bitmap->height) > Atlas::kLargestSide; ++i) {
    const glm::ivec2 next = NextLevel(Vec2(bitmap->width, bitmap->height), size);
    bitmap = bitmap->Reduced(next.x, next.y);
  }
  ApplyTone(*bitmap, tone);
  return region = atlas.Add(*bitmap);
}

const Bitmap& PictureFile::KeptPixels() {
  if (!kept) kept = Read(*this);
  return *kept;
}

}  // namespace lw
