// The game's typefaces: which of them has a character, how a line becomes glyphs, and what a glyph looks
// like. Lengths are in ems. A face is opened when it is first needed.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/bitmap.h"

namespace lw {

enum class Face : std::uint8_t { Main, Cjk, Arabic };

// An unknown name is logged and gives the main face.
Face FaceNamed(std::string_view name);
bool IsRightToLeft(char32_t code);
// Ideographs, kana, and their full-width punctuation.
bool IsCjk(char32_t code);

struct ShapedGlyph {
  Face face;
  std::uint32_t index;
  // The position in the line of the first character that it shows.
  std::uint32_t character;
  float advance;
  Vec2 offset;
};

// White on transparent; `corner` is its bottom left, in pixels from the pen.
struct GlyphImage {
  Bitmap bitmap;
  Vec2 corner{};
};

class Fonts {
 public:
  Fonts();
  ~Fonts();

  // Gives each character the face that will show it. Throws std::runtime_error when a font is unreadable.
  void ChooseFaces(std::span<const std::uint32_t> codes, Face preferred, std::vector<Face>& faces);
  // Appends the glyphs of one line, from left to right.
  void Shape(std::span<const std::uint32_t> codes, std::span<const Face> faces, bool rightToLeft,
             std::vector<ShapedGlyph>& glyphs);
  // With an `outline` (in pixels), the glyph's shape grown by that much, with round corners.
  GlyphImage Render(Face face, std::uint32_t index, float pixelsPerEm, float outline);

 private:
  struct Libraries;
  std::unique_ptr<Libraries> libraries_;
};

}  // namespace lw
