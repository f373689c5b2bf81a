// How a text looks and how it takes its place in a rectangle. Lengths are canvas units.
#pragma once

#include "engine/math.h"

namespace lw {

enum class Align : std::uint8_t { Left, Center, Right };
enum class VAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
  float size = 28;
  Color color;
  // How far the outline reaches beyond the letters; a tenth of the size looks right.
  float outline = 0;
  Color outlineColor = Color::Hex(0x2B1A1F);
  Align align = Align::Center;
  VAlign valign = VAlign::Middle;
  bool wrap = false;
  // Down to half the size. A rectangle sets no limit along an axis on which it has no extent.
  bool shrinkToFit = true;
  float lineSpacing = 1;

  bool operator==(const TextStyle&) const = default;
};

}  // namespace lw
