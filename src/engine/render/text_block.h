// A text on its way to the screen: shaped when it changes, arranged when its room changes, then drawn.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/fonts.h"
#include "engine/render/line_breaks.h"
#include "engine/render/markup.h"
#include "engine/render/text_style.h"

namespace lw {

struct CachedGlyph;

class TextBlock {
 public:
  void Shape(std::string_view text, const TextStyle& style, Face face);
  // The room that the text takes at its full size: unwrapped width, and height when wrapped at `width`.
  Vec2 Measure(float width);
  // Wraps, shrinks and aligns. Free when nothing has changed.
  void Arrange(const Rect& area);
  void Draw(DrawList& list, const Surface& surface, Color tint);

  // These describe the latest arrangement.
  float size() const { return size_; }
  bool overflows() const { return overflows_; }
  int lineCount() const { return lineCount_; }
  std::span<const Rect> lineRects() const { return lineRects_; }
  std::span<const Rect> quads() const { return quads_; }

 private:
  struct PlacedGlyph {
    Face face;
    std::uint32_t index;
    Vec2 pen;
    Color color;
    const CachedGlyph* fill = nullptr;
    const CachedGlyph* outline = nullptr;
  };

  void ShapeRange(int first, int end, std::vector<ShapedGlyph>& glyphs) const;
  Vec2 Break(float size, float width, LongWords longWords);
  void Fit(Vec2 room);
  void PlaceLine(const TextLine& line, const Rect& area, float middle);
  void FetchGlyphs(int rung);
  float Pitch() const;
  float OutlineEms() const { return style_.outline / style_.size; }

  TextStyle style_;
  std::vector<Character> characters_;
  std::vector<std::uint32_t> codes_;
  std::vector<Face> faces_;
  bool rightToLeft_ = false;
  bool tall_ = false;
  // Every paragraph shaped as one line, and each character's share of that, in ems.
  std::vector<ShapedGlyph> shaped_;
  std::vector<float> advances_;

  std::vector<TextLine> lines_;
  std::vector<ShapedGlyph> lineGlyphs_;
  std::optional<Rect> arrangedIn_;
  float size_ = 0;
  bool overflows_ = false;
  int lineCount_ = 0;
  std::vector<PlacedGlyph> placed_;
  std::vector<Rect> lineRects_;
  std::vector<Rect> quads_;
  // The atlas generation and the rung that the placed glyphs point into.
  std::pair<int, int> fetchedFor_;
};

}  // namespace lw
