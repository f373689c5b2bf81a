#include "shelter/world/marker_effects.h"

namespace lw::shelter {
namespace {

constexpr float kShakeTime = 3;
constexpr float kShakeStrength = 0.1F;
constexpr float kPulseTime = 1;
constexpr float kPulseScale = 1.02F;

}  // namespace

void ShakeIcon::OnEnable() {
  if (shake_.Running()) return tween::Play(*mTrans);
  shake_ =
      tween::Shake(*mTrans, kShakeTime, kShakeStrength).Eased(curEase).Looped(kForever, Loop::BackAndForth);
}

void ShakeIcon::OnDisable() {
  if (mTrans) tween::Pause(*mTrans);
}

void HarvestEffect::OnEnable() {
  restScale_ = mTrans->scale();
  pulse_ = tween::Scale(*mTrans, restScale_ * kPulseScale, kPulseTime)
               .Eased(curEase)
               .Looped(kForever, Loop::BackAndForth);
}

// Otherwise every harvest would leave one more tween running, and the marker a little larger.
void HarvestEffect::OnDisable() {
  pulse_.Kill();
  if (mTrans) mTrans->SetScale(restScale_);
}

}  // namespace lw::shelter
