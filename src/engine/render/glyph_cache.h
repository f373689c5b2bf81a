// Glyphs in the atlas. They are rendered at about twice the size at which they are shown, on a ladder of
// sizes, so text stays sharp at any offset and a growing text does not need new glyphs in every frame.
#pragma once

#include <unordered_map>

#include "engine/render/atlas.h"
#include "engine/render/fonts.h"

namespace lw {

struct CachedGlyph {
  AtlasRegion region;
  // In ems from the pen; empty for a blank.
  Rect box;
};

class GlyphCache {
 public:
  // The rung of the ladder for text that is shown at this size.
  static int RungFor(float outputPixelsPerEm);
  // The outline is in ems. The reference lasts until the atlas is emptied.
  const CachedGlyph& Get(Face face, std::uint32_t index, int rung, float outline);

 private:
  int generation_ = 0;
  std::unordered_map<std::uint64_t, CachedGlyph> glyphs_;
};

}  // namespace lw
