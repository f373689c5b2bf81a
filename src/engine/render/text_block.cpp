/*
 * Turns marked-up text into glyphs on a draw list, in stages that build on stored results. Shape
 * parses the text, chooses faces and finds each character's advance; Arrange breaks lines, finds a
 * size that fits and places glyphs and quads; Draw fetches the glyph pictures and adds them. They
 * must be called in that order, with Measure at any time after Shape. Shaping works in ems, so a
 * change of size needs no new advances.
 */
#include "engine/render/text_block.h"

#include <algorithm>
#include <cmath>

#include "engine/render/glyph_cache.h"
#include "engine/run_state.h"

namespace lw {
namespace {

// In ems. A line is centred on the middle of its capitals and digits.
constexpr float kCapHeight = 0.73F;
constexpr float kLineHeight = 1.25F;
constexpr float kArabicLineHeight = 1.5F;
// The least room for a single line: its tails may hang a little over the edge.
constexpr float kTightLineHeight = 1;

// A wrapped text that keeps overflowing reaches this share after 17 steps, as 0.96 to the 17th is
// just under 0.5.
constexpr float kSmallestShare = 0.5F;
constexpr float kShrinkStep = 0.96F;
constexpr float kTolerance = 0.01F;

// The first letter decides which way a text runs.
bool StartsRightToLeft(std::span<const std::uint32_t> codes) {
  // Digits, blanks and signs decide nothing, so "12" followed by an Arabic word runs right to
  // left. A text with no deciding letter runs left to right.
  for (const char32_t code : codes) {
    if (IsRightToLeft(code)) return true;
    if ((code >= 'A' && code <= 'Z') || (code >= 'a' && code <= 'z') || (code >= 0xC0 && code < 0x590)) break;
  }
  return false;
}

// No length means no limit. The tolerance keeps a text from wrapping in exactly the room it was
// measured to need.
float Limit(float length) { return length > 0 ? length + kTolerance : INFINITY; }

}  // namespace

void TextBlock::Shape(std::string_view text, const TextStyle& style, Face face) {
  style_ = style;
  // Kept above zero because outline and quad heights are divided by it.
  style_.size = std::max(style.size, kTolerance);
  // Makes the next Arrange do its work even in the same area.
  arrangedIn_.reset();
  ParseMarkup(text, characters_);
  codes_.clear();
  // A quad is shaped as a no-break space, which every face has.
  for (const Character& c : characters_) codes_.push_back(c.code == kQuadCode ? 0xA0 : c.code);
  RunState<Fonts>().ChooseFaces(codes_, face, faces_);
  rightToLeft_ = StartsRightToLeft(codes_);
  tall_ = std::any_of(codes_.begin(), codes_.end(), IsRightToLeft);

  shaped_.clear();
  // One paragraph at a time. The newline itself is not shaped, and its advance stays 0.
  for (int first = 0, end = 0; first < std::ssize(codes_); first = end + 1) {
    end = static_cast<int>(std::find(codes_.begin() + first, codes_.end(), '\n') - codes_.begin());
    ShapeRange(first, end, shaped_);
  }
  advances_.assign(codes_.size(), 0);
  // A character may yield several glyphs, whose advances add up, or none, which leaves 0.
  for (const ShapedGlyph& glyph : shaped_) advances_[glyph.character] += glyph.advance;
}

void TextBlock::ShapeRange(int first, int end, std::vector<ShapedGlyph>& glyphs) const {
  const std::size_t before = glyphs.size();
  RunState<Fonts>().Shape(std::span(codes_).subspan(first, end - first),
                          std::span(faces_).subspan(first, end - first), rightToLeft_, glyphs);
  // Touches just the glyphs added by this call, as the vector may hold earlier paragraphs. Their
  // character numbers count from first until corrected here.
  for (ShapedGlyph& glyph : std::span(glyphs).subspan(before)) {
    glyph.character += first;
    if (const Character& c = characters_[glyph.character]; c.code == kQuadCode) {
      // In ems, so a quad shrinks with its text: height 30 at size 20 with aspect 2 gives 3 ems.
      // Without a height it is one em high.
      glyph.advance = (c.quadHeight > 0 ? c.quadHeight / style_.size : 1) * c.quadAspect;
    }
  }
}

float TextBlock::Pitch() const { return (tall_ ? kArabicLineHeight : kLineHeight) * style_.lineSpacing; }

// Fills `lines_` and gives the least room that they need.
Vec2 TextBlock::Break(float size, float width, LongWords longWords) {
  const float margins = 2 * OutlineEms();
  BreakLines(codes_, advances_, style_.wrap ? width / size - margins : INFINITY, longWords, lines_);
  if (lines_.empty()) return {};
  float widest = 0;
  for (const TextLine& line : lines_) widest = std::max(widest, line.width);
  // The first line takes the tight height and each further one a pitch: three lines of pitch 1.25
  // at size 20 need (1 + 2 * 1.25) * 20 = 70, and the width includes the outline on both sides.
  return Vec2(widest + margins, kTightLineHeight + (lines_.size() - 1) * Pitch()) * size;
}

// Refills lines_, so those may no longer be the arranged ones; lineCount_ is stored apart for that
// reason.
Vec2 TextBlock::Measure(float width) {
  if (codes_.empty()) return {};
  const float unwrapped = Break(style_.size, INFINITY, LongWords::Keep).x;
  const float height = Break(style_.size, Limit(width), LongWords::Split).y;
  return {unwrapped, height + (kLineHeight - kTightLineHeight) * style_.size};
}

void TextBlock::Fit(Vec2 room) {
  // Without shrinking, the first try is also the last.
  const float smallest = style_.size * (style_.shrinkToFit ? kSmallestShare : 1);
  for (size_ = style_.size;;) {
    // A long word is better shrunk than split.
    const bool last = size_ <= smallest;
    const Vec2 needed = Break(size_, room.x, last ? LongWords::Split : LongWords::Keep);
    overflows_ = needed.x > room.x + kTolerance || needed.y > room.y + kTolerance;
    if (!overflows_ || last) return;
    // An unwrapped text shrinks in proportion, so one jump does it: 200 into 150 gives 0.75. A
    // wrapped one breaks differently at each size and must be tried in small steps.
    const float share = style_.wrap ? kShrinkStep : std::min(room.x / needed.x, room.y / needed.y);
    size_ = std::max(smallest, size_ * share);
  }
}

void TextBlock::Arrange(const Rect& area) {
  if (arrangedIn_ == area) return;
  arrangedIn_ = area;
  // The new glyphs have no pictures yet. With the old mark, FetchGlyphs could return early and
  // leave Draw with null pointers.
  fetchedFor_ = {};
  placed_.clear();
  lineRects_.clear();
  quads_.clear();
  Fit({Limit(area.Size().x), Limit(area.Size().y)});
  lineCount_ = static_cast<int>(lines_.size());

  const float span = (lineCount_ - 1) * Pitch() * size_;
  float slack = (area.Size().y - span - kLineHeight * size_) / 2;
  // A text that fits only at the tight height stays centred. One that overflows keeps its negative
  // slack, so at the top it starts at the edge and runs out below.
  if (!overflows_ && area.Size().y > 0) slack = std::max(slack, 0.0F);
  float middle = area.Center().y + span / 2;
  if (style_.valign != VAlign::Middle) middle += style_.valign == VAlign::Top ? slack : -slack;
  for (const TextLine& line : lines_) {
    PlaceLine(line, area, middle);
    middle -= Pitch() * size_;
  }
}

void TextBlock::PlaceLine(const TextLine& line, const Rect& area, float middle) {
  // A line that is the whole text reuses the first shaping. Any other is shaped again, since a
  // break can change how the letters beside it join.
  const bool whole = line.first == 0 && line.end == std::ssize(codes_);
  if (!whole) {
    lineGlyphs_.clear();
    ShapeRange(line.first, line.end, lineGlyphs_);
  }
  const std::vector<ShapedGlyph>& glyphs = whole ? shaped_ : lineGlyphs_;
  float width = 0;
  for (const ShapedGlyph& glyph : glyphs) width += glyph.advance * size_;

  // A wrapped paragraph starts on the side from which it is read.
  const bool mirrored = rightToLeft_ && style_.wrap && style_.align == Align::Left;
  const Align align = mirrored ? Align::Right : style_.align;
  // Leaves room for the outline, so that it too stays inside the area.
  const float slack = (area.Size().x - width) / 2 - OutlineEms() * size_;
  Vec2 pen(area.Center().x - width / 2, middle - kCapHeight * size_ / 2);
  if (align != Align::Center) pen.x += align == Align::Right ? slack : -slack;
  lineRects_.push_back({pen, pen + Vec2(width, kCapHeight * size_)});

  const std::size_t quadsBefore = quads_.size();
  for (const ShapedGlyph& glyph : glyphs) {
    const Character& c = characters_[glyph.character];
    const float advance = glyph.advance * size_;
    if (c.code == kQuadCode) {
      const float half = (c.quadHeight > 0 ? c.quadHeight / style_.size : 1) * size_ / 2;
      quads_.push_back({{pen.x, middle - half}, {pen.x + advance, middle + half}});
    } else {
      placed_.push_back(
          {glyph.face, glyph.index, pen + glyph.offset * size_, c.color.value_or(style_.color)});
    }
    pen.x += advance;
  }
  // Glyphs run from left to right on the screen, so here the quads are put back into reading
  // order.
  if (rightToLeft_) std::reverse(quads_.begin() + quadsBefore, quads_.end());
}

void TextBlock::FetchGlyphs(int rung) {
  // The pictures hold good for one atlas generation and one rung; a change of either fetches them
  // anew.
  const std::pair wanted(TheAtlas().generation(), rung);
  if (fetchedFor_ == wanted) return;
  fetchedFor_ = wanted;
  auto& cache = RunState<GlyphCache>();
  for (PlacedGlyph& glyph : placed_) {
    glyph.fill = &cache.Get(glyph.face, glyph.index, rung, 0);
    if (style_.outline > 0) glyph.outline = &cache.Get(glyph.face, glyph.index, rung, OutlineEms());
  }
}

void TextBlock::Draw(DrawList& list, const Surface& surface, Color tint) {
  const Vec2 scale = list.PixelsPerUnit(surface);
  // Written this way round to turn away NaN as well.
  if (!(scale.x > 0 && scale.y > 0)) return;
  // The larger scale decides, so a stretched surface does not blur its glyphs.
  FetchGlyphs(GlyphCache::RungFor(size_ * std::max(scale.x, scale.y)));

  const auto add = [&](const CachedGlyph& glyph, Vec2 pen, Color color) {
    if (glyph.box.Empty()) return;
    list.AddRegion(surface, glyph.region, {pen + glyph.box.min * size_, pen + glyph.box.max * size_},
                   {color});
  };
  // Outlines lie beneath all fills, or each would bite into the letter before it.
  if (style_.outline > 0) {
    for (const PlacedGlyph& glyph : placed_) {
      // Fading faster than the fill keeps the outline from showing through it as a dark smudge.
      const float opacity = glyph.color.a * tint.a;
      const float alpha = style_.outlineColor.a * opacity * opacity * surface.alpha;
      add(*glyph.outline, glyph.pen, style_.outlineColor.WithAlpha(alpha));
    }
  }
  for (const PlacedGlyph& glyph : placed_) add(*glyph.fill, glyph.pen, glyph.color * tint);
}

}  // namespace lw
