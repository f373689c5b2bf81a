// Stands in for the ad service with the game's own house ads.
#pragma once

#include "sdk/ad_mediation.h"
#include "sdk/local/presenter.h"

namespace lw::sdk {

class LocalAdMediation final : public AdMediation {
 public:
  enum class FullScreen { None, RewardedVideo, Interstitial };

  static constexpr int kVideoSeconds = 3;

  explicit LocalAdMediation(const Handle<Presenter>& presenter) : presenter_(presenter) {}

  void Initialize(std::string_view /*appKey*/) override { initialized_ = true; }
  void TrackNetworkState(bool /*track*/) override {}
  void SetAdaptersDebug(bool /*debug*/) override {}
  void CheckIntegration() override {}
  void SetPaused(bool paused) override { paused_ = paused; }

  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo() override;
  void LoadInterstitial() override;
  bool IsInterstitialReady() const override;
  void ShowInterstitial() override;
  void LoadBanner() override;
  void DisplayBanner() override { ShowBanner(bannerReady_); }
  void HideBanner() override { ShowBanner(false); }

  // What the player does. Each does nothing unless its ad is showing.
  void ClickRewardedVideo();
  void EndRewardedVideo(bool watchedOut);
  void CloseInterstitial();

  FullScreen showing() const { return showing_; }
  bool bannerShown() const { return bannerShown_; }
  bool paused() const { return paused_; }

  bool videosAvailable = true;
  // Of interstitials and the banner.
  bool loadsFail = false;
  bool loadsHang = false;

 private:
  void ShowBanner(bool shown);

  const Handle<Presenter>& presenter_;
  FullScreen showing_ = FullScreen::None;
  bool initialized_ = false;
  bool paused_ = false;
  bool interstitialReady_ = false;
  bool bannerReady_ = false;
  bool bannerShown_ = false;
};

}  // namespace lw::sdk
