// Keeps at most one loaded native ad for whichever panel opens next.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"
#include "sdk/native_ad_service.h"

namespace lw {

class NativeAdManager : public Component {
 public:
  [[nodiscard]] static Handle<NativeAdManager> instance();

  // Requests an ad a second from now, unless a request is pending.
  static void LoadNewNative();
  // An ad is loaded and has not been shown.
  [[nodiscard]] static bool IsNativeReady();
  static void SetNativeHasUsed();
  [[nodiscard]] static std::shared_ptr<sdk::NativeAd> GetNativeAdData();

  void RequestNativeAd();
  void HandleUnifiedNativeAdLoaded(const std::shared_ptr<sdk::NativeAd>& ad);
  void HandleNativeAdFailedToLoad(const std::string& message);

 protected:
  void OnCreate() override;
};

}  // namespace lw
