// The utilities for scene objects.
#include <cmath>

#include "core/app_utils.h"
#include "core/closing_animation.h"
#include "engine/render/material.h"
#include "engine/ui/layout.h"

namespace lw {

void AppUtils::Hide(Object& go) {
  if (auto* animation = go.Get<ClosingAnimation>()) {
    animation->Hide();
  } else {
    go.SetActive(false);
  }
}

void AppUtils::RespawnLayoutItem(Object& obj) {
  // An existing LayoutItem is reused, so repeated calls do not add another.
  auto* item = obj.Get<LayoutItem>();
  (item ? *item : obj.Add<LayoutItem>()).SetIgnoreLayout(true);
  obj.SetActive(false);
}

bool AppUtils::EqualApproximately(Vec3 a, Vec3 b, float appValue) {
  const Vec3 gap = glm::abs(a - b);
  // Each axis is compared by itself, not the distance: a gap of 0.9 on all three passes a
  // tolerance of 1. A tolerance of 0 matches nothing, not even equal points.
  return gap.x < appValue && gap.y < appValue && gap.z < appValue;
}

void AppUtils::Reset(Material* mats) {
  if (mats) mats->SetShader(std::string(mats->shader()));
}

}  // namespace lw
