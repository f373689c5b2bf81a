/*
 * Puts the text for a tag into the Text component beside it, in a font that fits the system
 * language, and serves the shared colour table. Creation looks the Text up once and then takes the
 * same path as any later refresh.
 */
#include "core/i18n.h"

#include "core/config_file_mgr.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"

namespace lw {
namespace {

// The position is the ColorType value, so the order must follow the enum: COLOR_BLUE is 11 and
// gives 0x1E90FF. A missing entry would still compile and leave a default colour at the end.
constexpr i18n::ColorTable kColors = {
    Color::Hex(0xFFFFFF), Color::Hex(0xF7F7ED), Color::Hex(0xFDE9A4), Color::Hex(0xC8BBA0),
    Color::Hex(0x72DE32), Color::Hex(0x6A984B), Color::Hex(0xFD6E0E), Color::Hex(0xDE3232),
    Color::Hex(0xA7A79B), Color::Hex(0xF4E191), Color::Hex(0xFD6E0E), Color::Hex(0x1E90FF),
    Color::Hex(0x7501BD), Color::Hex(0x8BFF78), Color::Hex(0xFF78F4), Color::Hex(0xFDF1C1),
    Color::Hex(0xB9C1D8),
};

}  // namespace

void i18n::OnCreate() {
  m_text = object().Get<Text>();
  ChangeTextByFormat();
}

void i18n::ChangeTextByFormat(std::any obj) {
  // Comes before the check for an empty tag, so a label without a tag still gets the font.
  if (const auto font = GetTextFont(); font && m_text) m_text->SetFont(*font);
  if (m_tag.empty()) return;
  param = std::move(obj);
  if (!m_text) return LogError("content missing {}", m_tag);
  if (SystemLanguage() == Language::Arabic) {
    ConfigFileMgr::SetArabicUIText(m_text.get(), m_tag, 0);
  } else {
    ConfigFileMgr::SetUIText(*m_text, m_tag);
  }
}

std::optional<std::string_view> i18n::GetTextFont() {
  if (SystemLanguage() != Language::Arabic) return std::nullopt;
  return "arabicfont";
}

const i18n::ColorTable& i18n::GetColorDic() { return kColors; }

// A value outside the enum makes at() throw std::out_of_range.
Color i18n::GetColor(ColorType colorType) { return kColors.at(static_cast<std::size_t>(colorType)); }

Color i18n::GetColor(float r, float g, float b) {
  constexpr float kFull = 255;
  return {r / kFull, g / kFull, b / kFull, 1};
}

}  // namespace lw
