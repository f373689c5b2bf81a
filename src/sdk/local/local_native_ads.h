// Stands in for the native-ad service with the game's own house ads.
#pragma once

#include <functional>

#include "sdk/native_ad_service.h"

namespace lw::sdk {

class LocalNativeAds final : public NativeAdService {
 public:
  void Initialize() override {}
  void Load(std::string_view adUnit) override;

  int requests() const { return requests_; }
  int clicks() const { return clicks_; }

  // Fills in the pictures and words of the next ad. Without it every load fails.
  std::function<void(NativeAd&)> compose;

 private:
  class Ad;

  int requests_ = 0;
  int clicks_ = 0;
};

}  // namespace lw::sdk
