// UTF-8 text in its object's rectangle. `<color=#rrggbb>…</color>` colours a stretch, and
// `<quad name=x size=40 width=1/>` leaves room for a picture. The graphic's colour tints the letters and
// fades the outline. Text is shaped only when it is drawn or measured, and only after a change.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/render/text_style.h"
#include "engine/ui/graphic.h"

namespace lw {

class TextBlock;

class Text : public Graphic {
 public:
  explicit Text(std::string text = {}, TextStyle style = {});
  ~Text() override;

  void SetText(std::string_view text);
  const std::string& text() const { return text_; }
  void SetStyle(const TextStyle& style);
  const TextStyle& style() const { return style_; }
  // The font to try first: "main" (also when empty), "cjk" or "arabicfont". The others fill its gaps.
  void SetFont(std::string_view name);
  const std::string& font() const { return font_; }

  // Whether the text leaves its rectangle even after wrapping and shrinking.
  bool Overflows();
  float FittedSize();
  int LineCount();
  // The local rectangle of each line, from its baseline to the top of its capitals.
  std::span<const Rect> LineRects();
  // The local rectangles of the `<quad>` tags, in the order of the tags.
  std::span<const Rect> QuadRects();

  void Draw(DrawList& list, const Surface& surface) override;
  // At the full size; a wrapping text gives the height that it needs at its present width.
  Vec2 PreferredSize() override;
  // The text without its markup.
  std::string_view Caption() override;

 protected:
  virtual void OnTextChanged() {}

 private:
  void Invalidate();
  TextBlock& Shaped();
  TextBlock& Arranged();

  std::string text_;
  TextStyle style_;
  std::string font_;
  std::string caption_;
  std::unique_ptr<TextBlock> block_;
  bool stale_ = true;
};

}  // namespace lw
