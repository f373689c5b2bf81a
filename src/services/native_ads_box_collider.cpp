#include "services/native_ads_box_collider.h"

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/input.h"
#include "services/native_ads.h"

namespace lw {
namespace {

constexpr float kReleaseDelay = 0.1F;

// Without a camera the world is the canvas, with its origin in the middle of the screen.
Ray RayThrough(Vec2 screenPoint) {
  constexpr float kInFront = -10;
  if (const Camera* camera = Camera::Main()) return camera->ScreenPointToRay(screenPoint);
  return {.origin = Vec3(screenPoint - kScreenSize / 2.0F, kInFront)};
}

}  // namespace

void NativeAdsBoxCollider::Reset() {
  CancelTimers();
  HoldCloseButton(true);
  isAdClick = isInit = false;
}

void NativeAdsBoxCollider::HoldCloseButton(bool held) {
  if (auto* box = object().Get<BoxCollider>()) box->size = held ? kCoveringSize : kPictureSize;
  if (nativeAds && nativeAds->btnCloseImage) nativeAds->btnCloseImage->catchesTaps = !held;
}

void NativeAdsBoxCollider::OnFrame() {
  const std::span<const Touch> touches = Input::Current().touches();
  if (touches.size() != 1 || touches.front().phase != TouchPhase::Ended) return;
  const std::optional<RaycastHit> hit = Raycast(RayThrough(touches.front().position));
  if (!hit || hit->collider->object().name() != kColliderName) return;

  LogError("hit.collider.name:{}", hit->collider->object().name());
  LogError("如果发生单击事件1");
  isAdClick = true;
  if (nativeAds->btnCloseImage && !std::exchange(isInit, true)) {
    After(kReleaseDelay, [this] { HoldCloseButton(false); });
  }
}

}  // namespace lw
