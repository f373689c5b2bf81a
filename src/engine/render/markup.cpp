/*
 * Reads text from the front, taking either a known tag or one UTF-8 character at a time, and gives
 * each character the colour then in force. Outer colours are kept on a stack, so a closing tag
 * restores the one around it. Removing tags uses the same tag reader, so both agree on what a tag
 * is.
 */
#include "engine/render/markup.h"

#include <bit>
#include <charconv>

namespace lw {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

char32_t TakeCode(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones of the first byte give the length: E4 B8 AD has three, and its payloads 0x4,
  // 0x38 and 0x2D join to U+4E2D.
  const int length = std::countl_one(lead);
  if (length == 0) return lead;
  if (length == 1 || length > 4) return kReplacement;
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // The offending byte is left in the text and starts the next character.
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    code = code << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return code <= 0x10FFFF ? code : kReplacement;
}

// Takes a known tag from the front of the text; empty when there is none.
std::string_view TakeTag(std::string_view& text) {
  if (!text.starts_with("<color=") && !text.starts_with("</color>") && !text.starts_with("<quad ")) return {};
  // Without a '>', `npos + 1` wraps to 0, so the tag is empty and the text stays as it is.
  const std::string_view tag = text.substr(0, text.find('>') + 1);
  text.remove_prefix(tag.size());
  return tag;
}

// "#rrggbb", "#rrggbbaa" or a common name.
std::optional<Color> ParseColor(std::string_view value) {
  constexpr std::pair<std::string_view, std::uint32_t> kNames[] = {
      {"red", 0xFF0000},    {"green", 0x008000}, {"blue", 0x0000FF}, {"yellow", 0xFFFF00},
      {"orange", 0xFFA500}, {"white", 0xFFFFFF}, {"black", 0x000000}};
  for (const auto& [name, rgb] : kNames) {
    if (value == name) return Color::Hex(rgb);
  }
  if (!value.starts_with('#') || (value.size() != 7 && value.size() != 9)) return std::nullopt;
  std::uint32_t bits = 0;
  const char* end = value.data() + value.size();
  if (std::from_chars(value.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
  return value.size() == 7 ? Color::Hex(bits) : Color::Hex(bits >> 8, (bits & 0xFF) / 255.0F);
}

float Attribute(std::string_view tag, std::string_view key, float value) {
  if (const std::size_t at = tag.find(key); at != std::string_view::npos) {
    // `from_chars` leaves the default in place when no number follows.
    std::from_chars(tag.data() + at + key.size(), tag.data() + tag.size(), value);
  }
  return value;
}

}  // namespace

void ParseMarkup(std::string_view text, std::vector<Character>& characters) {
  characters.clear();
  std::optional<Color> color;
  std::vector<std::optional<Color>> outer;
  while (!text.empty()) {
    const std::string_view tag = TakeTag(text);
    if (tag.empty()) {
      if (const char32_t code = TakeCode(text); code != '\r') {
        characters.push_back({code == '\t' ? U' ' : code, color});
      }
    } else if (tag.starts_with("<quad")) {
      characters.push_back({kQuadCode, color, Attribute(tag, " size=", 0), Attribute(tag, " width=", 1)});
    } else if (tag.starts_with("<color")) {
      // Pushed even when the colour cannot be read, so that the closing tag still has its match.
      outer.push_back(color);
      const std::size_t start = tag.find('=') + 1;
      if (const auto parsed = ParseColor(tag.substr(start, tag.size() - start - 1))) color = parsed;
    } else if (!outer.empty()) {
      color = outer.back();
      outer.pop_back();
    }
  }
}

std::string StripMarkup(std::string_view text) {
  std::string plain;
  while (!text.empty()) {
    // A quad vanishes here, with no character to stand for it.
    if (!TakeTag(text).empty()) continue;
    plain += text.front();
    text.remove_prefix(1);
  }
  return plain;
}

}  // namespace lw
