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

std::filesystem::path FileOf(const PictureFile& picture) {
  return Assets().Path("pictures/" + picture.path + ".png");
}

Bitmap Read(const std::string& path, const std::filesystem::path& file) {
  if (auto bitmap = LoadPng(file)) return std::move(*bitmap);
  LogError("missing picture {}: cannot read {}", path, file.string());
  return {1, 1};
}

// A picture whose file cannot be read is one transparent pixel from then on.
Vec2 ResolutionOf(PictureFile& picture) {
  if (const auto size = picture.kept ? std::nullopt : PngSize(FileOf(picture))) {
    return {size->first, size->second};
  }
  const Bitmap& pixels = picture.KeptPixels();
  return {pixels.width, pixels.height};
}

// Half the resolution, but never stepping over one pixel to a unit, which is the likeliest to be wanted.
Vec2 NextLevel(Vec2 resolution, Vec2 size) {
  const Vec2 half = glm::ceil(resolution * 0.5F);
  const Vec2 natural = glm::ceil(size);
  return resolution.x > natural.x ? glm::clamp(natural, half, resolution) : half;
}

bool IsTooFine(Vec2 resolution, Vec2 size, Vec2 outputPixels) {
  const bool large = resolution.x * resolution.y > kLargeArea;
  const Vec2 spare = large ? NextLevel(resolution, size) - outputPixels * kLeastSourcePixelsPerPixel
                           : resolution - outputPixels * kMostSourcePixelsPerPixel;
  return (spare.x > 0 && spare.y > 0) || std::max(resolution.x, resolution.y) > Atlas::kLargestSide;
}

void ApplyTone(Bitmap& bitmap, Tone tone) {
  if (tone == Tone::Natural) return;
  for (Pixel& p : bitmap.pixels) {
    const auto luma = static_cast<std::uint8_t>((77 * p.r + 150 * p.g + 29 * p.b) / 256);
    p.r = p.g = p.b = tone == Tone::Grey ? luma : p.a;
  }
}

Bitmap Prepared(Bitmap bitmap, Vec2 size, int level, Tone tone) {
  for (int i = 0; i < level; ++i) {
    const glm::ivec2 next = NextLevel(Vec2(bitmap.width, bitmap.height), size);
    bitmap = bitmap.Reduced(next.x, next.y);
  }
  ApplyTone(bitmap, tone);
  return bitmap;
}

}  // namespace

const AtlasRegion& PictureFile::Region(Vec2 outputPixels, Tone tone) {
  if (resolution.x == 0) resolution = ResolutionOf(*this);
  int level = 0;
  Vec2 pixels = resolution;
  for (; level + 1 < kLevels && IsTooFine(pixels, size, outputPixels); ++level)
    pixels = NextLevel(pixels, size);

  AtlasRegion& region = regions[static_cast<int>(tone)][level];
  Atlas& atlas = TheAtlas();
  if (atlas.Holds(region)) return region;
  if (kept) return region = atlas.Add(Prepared(*kept, size, level, tone));
  return region = atlas.AddLater(static_cast<int>(pixels.x), static_cast<int>(pixels.y),
                                 [path = path, file = FileOf(*this), size = size, level, tone] {
                                   return Prepared(Read(path, file), size, level, tone);
                                 });
}

const Bitmap& PictureFile::KeptPixels() {
  if (!kept) kept = Read(path, FileOf(*this));
  return *kept;
}

}  // namespace lw
