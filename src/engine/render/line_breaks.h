// Where lines end: at spaces and hyphens, and between Chinese or Japanese characters unless that would part a
// mark from its sentence.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace lw {

// Characters from `first` up to `end`, without the spaces at which the line was broken.
struct TextLine {
  int first;
  int end;
  float width;
};

// What becomes of a word that is wider than a line.
enum class LongWords : std::uint8_t { Keep, Split };

void BreakLines(std::span<const std::uint32_t> codes, std::span<const float> advances, float width,
                LongWords longWords, std::vector<TextLine>& lines);

}  // namespace lw
