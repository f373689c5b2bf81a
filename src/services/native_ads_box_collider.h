// Watches the box collider of its object, which is named "nativeAds", for taps on a native ad, and holds back
// the panel's `btnCloseImage`, if it has one, until the first of them.
#pragma once

#include "engine/scene/component.h"

namespace lw {

class NativeAds;

class NativeAdsBoxCollider : public Component {
 public:
  static constexpr char kColliderName[] = "nativeAds";
  // Before and after the close button has been released.
  static constexpr Vec3 kCoveringSize{647.5F, 681.5F, 1};
  static constexpr Vec3 kPictureSize{647.5F, 360, 1};

  Handle<NativeAds> nativeAds;
  // A tap on the ad has been seen since the last enabling.
  bool isAdClick = false;
  // The release of the close button has been scheduled.
  bool isInit = false;

 protected:
  void OnEnable() override { Reset(); }
  void OnDisable() override { Reset(); }

 private:
  void OnFrame() override;
  void Reset();
  void HoldCloseButton(bool held);
};

}  // namespace lw
