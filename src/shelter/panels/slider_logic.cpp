#include "shelter/panels/slider_logic.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace lw::shelter {
namespace {

constexpr float kGlideSeconds = 1;

}  // namespace

void SliderLogic::OnCreate() {
  const Handle<Image> image = object().Get<Image>();
  curMat = image->material ? image->material->Copy() : std::make_shared<Material>();
  image->material = curMat;
  ShowValue(processValue);
}

void SliderLogic::SetValue(float _value) {
  const float target = std::min(_value, 1.0F);
  // Two glides at once would fight over the bar.
  glide_.Kill();
  processValue = curValue;
  needProcess = true;
  glide_ = tween::Value(*this, curValue, target, kGlideSeconds, [this](float value) { ShowValue(value); });
  glide_.OnComplete(*this, [this, target] {
    preValue = std::exchange(curValue, target);
    ShowValue(target);
    needProcess = false;
  });
}

void SliderLogic::ShowValue(float value) {
  processValue = value;
  if (curMat) curMat->SetFloat(Material::kProgress, value);
}

}  // namespace lw::shelter
