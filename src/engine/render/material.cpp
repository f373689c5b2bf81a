/*
 * Stores named floats, colours, textures and keywords, and applies a shader and a tint to a paint.
 * A value that was never set reads as the fallback. `Shade` looks only at the shader and the tint;
 * the other values are there for callers to read.
 */
#include "engine/render/material.h"

namespace lw {
namespace {

// The maps compare with `std::less<>`, so a `string_view` is looked up without making a string.
template <class T>
T Find(const std::map<std::string, T, std::less<>>& values, std::string_view name, T fallback) {
  const auto found = values.find(name);
  return found == values.end() ? fallback : found->second;
}

}  // namespace

bool Material::HasShader(std::string_view shader) {
  return shader == kDefaultShader || shader == kGreyShader || shader == kAdditiveShader;
}

void Material::SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
float Material::GetFloat(std::string_view name, float fallback) const {
  return Find(floats_, name, fallback);
}
void Material::SetColor(std::string_view name, Color value) { colors_[std::string(name)] = value; }
Color Material::GetColor(std::string_view name, Color fallback) const {
  return Find(colors_, name, fallback);
}
void Material::SetTexture(std::string_view name, Sprite value) { textures_[std::string(name)] = value; }
Sprite Material::GetTexture(std::string_view name) const { return Find(textures_, name, Sprite{}); }

void Material::EnableKeyword(std::string_view keyword) { keywords_.emplace(keyword); }
// Erasing by `string_view` needs C++23, so a string is made.
void Material::DisableKeyword(std::string_view keyword) { keywords_.erase(std::string(keyword)); }
bool Material::IsKeywordEnabled(std::string_view keyword) const { return keywords_.contains(keyword); }

Paint Material::Shade(Paint paint) const {
  paint.color = paint.color * GetColor(kTint);
  // Any other shader leaves tone and blend as they came in.
  if (shader_ == kGreyShader) paint.tone = Tone::Grey;
  if (shader_ == kAdditiveShader) paint.blend = Blend::Additive;
  return paint;
}

}  // namespace lw
