// The service that supplies rewarded videos, interstitials and the banner.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace lw::sdk {

class AdMediation {
 public:
  virtual ~AdMediation() = default;

  virtual void Initialize(std::string_view appKey) = 0;
  virtual void TrackNetworkState(bool track) = 0;
  virtual void SetAdaptersDebug(bool debug) = 0;
  virtual void CheckIntegration() = 0;
  virtual void SetPaused(bool paused) = 0;

  [[nodiscard]] virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo() = 0;

  virtual void LoadInterstitial() = 0;
  [[nodiscard]] virtual bool IsInterstitialReady() const = 0;
  virtual void ShowInterstitial() = 0;

  // Of the standard size, at the bottom of the screen.
  virtual void LoadBanner() = 0;
  virtual void DisplayBanner() = 0;
  virtual void HideBanner() = 0;

  // Once for each video that was watched out, before it is reported closed.
  Event<> rewardGranted;
  Event<> rewardedClosed;
  Event<> rewardedClicked;
  Event<> interstitialClosed;
  Event<const std::string& /*error*/> interstitialLoadFailed;
  Event<> bannerLoaded;
  Event<const std::string& /*error*/> bannerLoadFailed;
};

}  // namespace lw::sdk
