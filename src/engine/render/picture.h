// What a sprite refers to: a picture's measures, and its copies in the atlas at the resolutions in use.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"

namespace lw {

struct PictureFile {
  // The region that looks best when the whole picture covers this many output pixels.
  const AtlasRegion& Region(Vec2 outputPixels, Tone tone);
  // The pixels, kept from now on; one transparent pixel when the file cannot be read.
  const Bitmap& KeptPixels();

  std::string path;
  std::string name;
  Vec2 size{};
  Edges border;
  std::optional<Bitmap> kept;

  // Each level has down to half the resolution of the one before.
  static constexpr int kLevels = 5;
  static constexpr int kTones = 3;
  // Zero until the picture is first drawn.
  Vec2 resolution{};
  std::array<std::array<AtlasRegion, kLevels>, kTones> regions{};
};

}  // namespace lw
