// Named values that change how a graphic is drawn. Graphics share a material through a shared pointer;
// `Copy` gives one of them its own.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/draw_list.h"

namespace lw {

class Material {
 public:
  static constexpr std::string_view kDefaultShader = "UI/Default";
  static constexpr std::string_view kGreyShader = "Custom/UI-Gray";
  static constexpr std::string_view kAdditiveShader = "Particles/Additive";

  // The values that an image heeds: a picture in place of its own, a tint, and the share of its width to
  // show.
  static constexpr std::string_view kMainTexture = "_MainTex";
  static constexpr std::string_view kTint = "_Color";
  static constexpr std::string_view kProgress = "_ProgressValue";

  // What a skeleton heeds: while the first keyword is enabled it has a rim of the outline colour, within a
  // fainter and wider one of the glow colour.
  static constexpr std::string_view kGlowOn = "_GLOWSET_OPEN";
  static constexpr std::string_view kGlowOff = "_GLOWSET_CLOSE";
  static constexpr std::string_view kGlowColor = "_GlowColor";
  static constexpr std::string_view kOutlineColor = "_OutlineColor";

  explicit Material(std::string_view shader = kDefaultShader) : shader_(shader) {}
  static bool HasShader(std::string_view shader);
  [[nodiscard]] std::shared_ptr<Material> Copy() const { return std::make_shared<Material>(*this); }

  const std::string& shader() const { return shader_; }
  void SetShader(std::string_view shader) { shader_ = shader; }

  void SetFloat(std::string_view name, float value);
  float GetFloat(std::string_view name, float fallback = 0) const;
  void SetColor(std::string_view name, Color value);
  Color GetColor(std::string_view name, Color fallback = {}) const;
  void SetTexture(std::string_view name, Sprite value);
  Sprite GetTexture(std::string_view name) const;

  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);
  bool IsKeywordEnabled(std::string_view keyword) const;

  // The paint with this material's shader and tint applied.
  [[nodiscard]] Paint Shade(Paint paint) const;

 private:
  std::string shader_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, Color, std::less<>> colors_;
  std::map<std::string, Sprite, std::less<>> textures_;
  std::set<std::string, std::less<>> keywords_;
};

}  // namespace lw
