// Shows the display text of a key in the `Text` of the same object: `label.Add<i18n>("Upgrade")`.
#pragma once

#include <any>
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/device.h"
#include "engine/scene/component.h"

namespace lw {

class Text;

enum class ColorType {
  COLOR_WHITE,
  COLOR_WHITE_ASH,
  COLOR_PASTEL_YELLOW,
  COLOR_COIR_BROWNNESS,
  COLOR_ONDINE,
  COLOR_LIGHT_GRASS_GREEN,
  COLOR_CROCI,
  COLOR_LIGHT_RED,
  COLOR_LIGHT_GRAY,
  COLOR_LIGHT_YELLOW,
  COLOR_DARK_YELLOW,
  COLOR_BLUE,
  COLOR_PURPLE,
  COLOR_DARK_GRASS,
  COLOR_LIGHT_PURPLE,
  COLOR_LITTLE_YELLOW,
  COLOR_CITY_MONSTER_1,
};

class i18n : public Component {
 public:
  // By `ColorType`.
  using ColorTable = std::array<Color, static_cast<std::size_t>(ColorType::COLOR_CITY_MONSTER_1) + 1>;

  explicit i18n(std::string_view tag = {}) : m_tag(tag) {}

  // Shows the text of `m_tag` again. The argument is only kept.
  void ChangeTextByFormat(std::any obj = {});

  // The font that the system language needs, if it needs one of its own.
  [[nodiscard]] static std::optional<std::string_view> GetTextFont();
  [[nodiscard]] static const ColorTable& GetColorDic();
  [[nodiscard]] static Color GetColor(ColorType colorType);
  // From channel values of 0 to 255.
  [[nodiscard]] static Color GetColor(float r, float g, float b);

  std::string m_tag;
  Handle<Text> m_text;
  std::any param;

  // Notes for whoever lays out a scene; they do not change what is shown.
  ColorType m_colorType = ColorType::COLOR_WHITE;
  Language m_editor = Language::English;
  int m_arabicLineWrapping = 0;

 protected:
  void OnCreate() override;
};

}  // namespace lw
