// Splits UTF-8 text with `<color>` and `<quad>` tags into characters. Any other tag is ordinary text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"

namespace lw {

// The code that stands for a `<quad>` tag.
inline constexpr char32_t kQuadCode = 0xFFFC;

struct Character {
  char32_t code = 0;
  std::optional<Color> color;
  // Of a quad, in canvas units; a height of 0 means the size of the text.
  float quadHeight = 0;
  float quadAspect = 1;
};

// Bytes that are not UTF-8 become U+FFFD.
void ParseMarkup(std::string_view text, std::vector<Character>& characters);
std::string StripMarkup(std::string_view text);

}  // namespace lw
