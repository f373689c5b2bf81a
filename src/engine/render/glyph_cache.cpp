/*
 * Picks a rendering size for text and caches each glyph's atlas region under a key of face, index,
 * size and outline. `RungFor` gives the rung that `Get` expects; a miss renders and stores the
 * glyph, and a new atlas generation discards all entries.
 */
#include "engine/render/glyph_cache.h"

#include <cmath>

#include "engine/run_state.h"

namespace lw {
namespace {

constexpr float kRungsPerOctave = 2;
constexpr float kLeastOversampling = 1.6F;
constexpr float kSmallestPixelsPerEm = 16;
constexpr float kLargestPixelsPerEm = 256;
constexpr float kOutlineStepsPerPixel = 4;
// Keeps a size that lies right on a rung from wavering between two.
constexpr float kRounding = 1e-3F;

}  // namespace

int GlyphCache::RungFor(float outputPixelsPerEm) {
  // Text of 20 pixels wants 32, which is rung 10; the limits of 16 and 256 are rungs 8 and 16.
  const float wanted =
      std::clamp(outputPixelsPerEm * kLeastOversampling, kSmallestPixelsPerEm, kLargestPixelsPerEm);
  return static_cast<int>(std::ceil(std::log2(wanted) * kRungsPerOctave - kRounding));
}

const CachedGlyph& GlyphCache::Get(Face face, std::uint32_t index, int rung, float outline) {
  Atlas& atlas = TheAtlas();
  if (generation_ != atlas.generation()) {
    generation_ = atlas.generation();
    glyphs_.clear();
  }
  const float pixelsPerEm = std::exp2(rung / kRungsPerOctave);
  const std::uint64_t outlineSteps =
      std::lround(std::min(outline, 1.0F) * pixelsPerEm * kOutlineStepsPerPixel);
  // The capped outline comes to at most 1 * 256 * 4 = 1024 steps for those rungs, so it fits its
  // 16 bits; rung and face have 8 each.
  const std::uint64_t key = outlineSteps << 48 | static_cast<std::uint64_t>(rung) << 40 |
                            static_cast<std::uint64_t>(face) << 32 | index;
  const auto [entry, added] = glyphs_.try_emplace(key);
  if (added) {
    const auto [bitmap, corner] =
        RunState<Fonts>().Render(face, index, pixelsPerEm, outlineSteps / kOutlineStepsPerPixel);
    // A blank keeps its empty entry, so it is not rendered again.
    if (!bitmap.pixels.empty()) {
      entry->second = {atlas.Add(bitmap),
                       {corner / pixelsPerEm, (corner + Vec2(bitmap.width, bitmap.height)) / pixelsPerEm}};
    }
  }
  return entry->second;
}

}  // namespace lw
