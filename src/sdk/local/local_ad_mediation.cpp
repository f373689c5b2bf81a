/*
 * Plays the part of the ad service with a small state machine: showing_ holds at most one
 * full-screen ad, the presenter draws it, and the player's actions end it. Events are posted to
 * the stage rather than raised inside the call, so a caller never hears its answer before its own
 * call has returned.
 */
#include "sdk/local/local_ad_mediation.h"

#include "engine/scene/stage.h"

namespace lw::sdk {
namespace {

constexpr char kNoAd[] = "there is no ad to show";

}  // namespace

bool LocalAdMediation::IsRewardedVideoAvailable() const {
  return initialized_ && videosAvailable && showing_ == FullScreen::None;
}

void LocalAdMediation::ShowRewardedVideo() {
  if (!IsRewardedVideoAvailable()) return;
  showing_ = FullScreen::RewardedVideo;
  if (presenter_) presenter_->ShowRewardedVideo();
}

void LocalAdMediation::ClickRewardedVideo() {
  if (showing_ == FullScreen::RewardedVideo) Stage::Current().Post([this] { rewardedClicked(); });
}

void LocalAdMediation::EndRewardedVideo(bool watchedOut) {
  if (showing_ != FullScreen::RewardedVideo) return;
  // Cleared before the events go out, so a handler can show the next video at once, and a second
  // end of the same video is ignored.
  showing_ = FullScreen::None;
  Stage::Current().Post([this, watchedOut] {
    if (watchedOut) rewardGranted();
    rewardedClosed();
  });
}

void LocalAdMediation::LoadInterstitial() {
  if (loadsHang) return;
  Stage::Current().Post([this] {
    // loadsFail is read when the task runs, not when the load is asked for. A failed load also
    // takes away an interstitial that was ready before.
    interstitialReady_ = !loadsFail;
    if (loadsFail) interstitialLoadFailed(kNoAd);
  });
}

bool LocalAdMediation::IsInterstitialReady() const {
  return interstitialReady_ && showing_ == FullScreen::None;
}

void LocalAdMediation::ShowInterstitial() {
  if (!IsInterstitialReady()) return;
  // A loaded interstitial serves for one showing; the next needs another LoadInterstitial.
  interstitialReady_ = false;
  showing_ = FullScreen::Interstitial;
  if (presenter_) presenter_->ShowInterstitial();
}

void LocalAdMediation::CloseInterstitial() {
  if (showing_ != FullScreen::Interstitial) return;
  showing_ = FullScreen::None;
  Stage::Current().Post([this] { interstitialClosed(); });
}

void LocalAdMediation::LoadBanner() {
  if (loadsHang) return;
  Stage::Current().Post([this] {
    bannerReady_ = !loadsFail;
    if (loadsFail) {
      bannerLoadFailed(kNoAd);
    } else {
      bannerLoaded();
    }
  });
}

void LocalAdMediation::ShowBanner(bool shown) {
  // The state is kept even without a presenter. DisplayBanner passes bannerReady_, so before a
  // successful load it records the banner as hidden.
  bannerShown_ = shown;
  if (presenter_) presenter_->ShowBanner(shown);
}

}  // namespace lw::sdk
