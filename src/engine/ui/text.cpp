/*
 * Keeps text, style and font name, and puts off the costly work: a setter that changes something
 * only marks the block stale and touches the layout. Queries and drawing then go through Arranged,
 * which has Shaped rebuild a stale block first.
 */
#include "engine/ui/text.h"

#include "engine/render/text_block.h"

namespace lw {

Text::Text(std::string text, TextStyle style) : text_(std::move(text)), style_(style) {}
// Defined here because the unique_ptr needs the complete TextBlock to delete it.
Text::~Text() = default;

void Text::SetText(std::string_view text) {
  if (text == text_) return;
  text_ = text;
  Invalidate();
  OnTextChanged();
}

void Text::SetStyle(const TextStyle& style) {
  if (style == style_) return;
  style_ = style;
  Invalidate();
}

void Text::SetFont(std::string_view name) {
  if (name == font_) return;
  font_ = name;
  Invalidate();
}

bool Text::Overflows() { return Arranged().overflows(); }
float Text::FittedSize() { return Arranged().size(); }
int Text::LineCount() { return Arranged().lineCount(); }
std::span<const Rect> Text::LineRects() { return Arranged().lineRects(); }
std::span<const Rect> Text::QuadRects() { return Arranged().quads(); }

void Text::Draw(DrawList& list, const Surface& surface) {
  if (!text_.empty() && color.a * surface.alpha > 0) Arranged().Draw(list, surface, color);
}

Vec2 Text::PreferredSize() { return Shaped().Measure(object().LocalRect().Size().x); }

// The view points into text_ or caption_, so it must not be kept across a change of text.
std::string_view Text::Caption() {
  if (text_.find('<') == std::string::npos) return text_;
  return caption_ = StripMarkup(text_);
}

void Text::Invalidate() {
  stale_ = true;
  object().TouchLayout();
}

TextBlock& Text::Shaped() {
  if (!block_) block_ = std::make_unique<TextBlock>();
  if (stale_) block_->Shape(text_, style_, FaceNamed(font_));
  stale_ = false;
  return *block_;
}

TextBlock& Text::Arranged() {
  // Done on every call, since the rectangle can change without making the text stale.
  Shaped().Arrange(object().LocalRect());
  return *block_;
}

}  // namespace lw
