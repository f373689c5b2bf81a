/*
 * Glides a bar to its new value over one second by setting the progress of its material. Each
 * SetValue starts a tween with a number of its own, and the tween's callbacks compare it with
 * `latestGlide_`, so that an overtaken glide no longer touches the display.
 */
#include "shelter/panels/slider_logic.h"

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/material.h"
#include "engine/ui/image.h"

namespace lw::shelter {
namespace {

constexpr float kGlideSeconds = 1;

}  // namespace

void SliderLogic::OnCreate() {
  const Handle<Image> image = object().Get<Image>();
  // A copy keeps the progress from showing on other images that use the same material.
  curMat = image->material ? image->material->Copy() : std::make_shared<Material>();
  image->material = curMat;
  ShowValue(processValue);
}

void SliderLogic::SetValue(float _value) {
  const float target = std::min(_value, 1.0F);
  // An earlier glide still moves `curValue` when its time is up, but only the latest moves the bar.
  const int glide = ++latestGlide_;
  processValue = curValue;
  needProcess = true;
  const auto show = [this, glide](float value) {
    if (glide == latestGlide_) ShowValue(value);
  };
  tween::Value(*this, curValue, target, kGlideSeconds, show).OnComplete(*this, [this, glide, target] {
    // A glide from 0.2 to 0.7 leaves 0.2 in `preValue` and 0.7 in `curValue`.
    preValue = std::exchange(curValue, target);
    if (glide != latestGlide_) return;
    ShowValue(target);
    needProcess = false;
  });
}

void SliderLogic::ShowValue(float value) {
  processValue = value;
  if (curMat) curMat->SetFloat(Material::kProgress, value);
}

}  // namespace lw::shelter
