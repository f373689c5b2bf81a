/*
 * Divides a text into lines by adding up advances until the width is passed, then going back to
 * the last place where a break is allowed. A newline ends its line in any case. The advances must
 * match the codes one to one.
 */
#include "engine/render/line_breaks.h"

#include <numeric>
#include <string_view>

#include "engine/render/fonts.h"

namespace lw {
namespace {

constexpr std::u32string_view kNeverFirst =
    U"!%),.:;?]}’”…、。々〉》」』】〕ぁぃぅぇぉっゃゅょァィゥェォッャュョ・ー！％），．：；？～";
constexpr std::u32string_view kNeverLast = U"([{‘“〈《「『【〔（￥$+";

bool MayBreak(char32_t before, char32_t after) {
  if (after == ' ' || kNeverFirst.find(after) != std::u32string_view::npos) return false;
  if (before == ' ') return true;
  if (kNeverLast.find(before) != std::u32string_view::npos) return false;
  // A hyphen before a digit gives no chance to break, so "3-4" stays whole.
  return IsCjk(before) || IsCjk(after) || (before == '-' && after >= 'A');
}

// The end of the line that starts at `first`.
int LineEnd(std::span<const std::uint32_t> codes, std::span<const float> advances, int first, float width,
            LongWords longWords) {
  int lastChance = first;
  float used = 0;
  int i = first;
  for (; i < std::ssize(codes) && codes[i] != '\n'; ++i) {
    if (i > first && MayBreak(codes[i - 1], codes[i])) lastChance = i;
    used += advances[i];
    // A space may hang over the edge, since `BreakLines` trims it.
    if (used <= width || codes[i] == ' ') continue;
    if (lastChance > first) return lastChance;
    // At least one character stays on the line, so that `BreakLines` moves forward, and a mark
    // without an advance stays with its base.
    if (longWords == LongWords::Split && i > first && advances[i] > 0) return i;
  }
  return i;
}

}  // namespace

void BreakLines(std::span<const std::uint32_t> codes, std::span<const float> advances, float width,
                LongWords longWords, std::vector<TextLine>& lines) {
  lines.clear();
  if (codes.empty()) return;
  // With `<=`, a text that ends in a newline gets a last, empty line.
  for (int first = 0; first <= std::ssize(codes);) {
    const int next = LineEnd(codes, advances, first, width, longWords);
    const bool wrapped = next < std::ssize(codes) && codes[next] != '\n';
    int end = next;
    while (end > first && codes[end - 1] == ' ') --end;
    lines.push_back({first, end, std::accumulate(advances.begin() + first, advances.begin() + end, 0.0F)});
    first = wrapped ? next : next + 1;
  }
}

}  // namespace lw
