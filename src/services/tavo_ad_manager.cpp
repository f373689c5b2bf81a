// The ad manager's start, its three kinds of ads, and what it asks of the device.
#include "services/tavo_ad_manager.h"

#include "core/user_default.h"
#include "data/state/achievement_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/platform/settings.h"
#include "engine/run_state.h"
#include "sdk/ad_mediation.h"
#include "sdk/sdk.h"
#include "services/attribution_mgr.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr float kInterstitialChance = 0.3F;
constexpr float kPulseInterval = 0.5F;

struct Registration {
  Handle<TavoAdManager> instance;
};

}  // namespace

TavoAdManager::TavoAdManager() : Attribution_key(AppSettings().GetString("attribution_dev_key")) {}

Handle<TavoAdManager> TavoAdManager::instance() { return RunState<Registration>().instance; }

void TavoAdManager::OnCreate() {
  if (instance()) {
    // Until its object is gone it must not listen too, or a purchase would be paid twice.
    SetEnabled(false);
    return object().Destroy();
  }
  object().KeepAcrossScenes();
  RunState<Registration>().instance = this;
  AttributionMgr::Initialize();
  SetTargetFrameRate(targetFrameRate);
  ConnectOfferWall();
  StartMediation();
  Start(GetOnlineTime());
}

void TavoAdManager::StartMediation() {
  sdk::AdMediation& ads = sdk::Mediation();
  ads.Initialize(AppSettings().GetString("mediation_app_key"));
  ads.TrackNetworkState(true);
  ads.SetAdaptersDebug(true);
  ads.CheckIntegration();
  ads.LoadInterstitial();
  ads.LoadBanner();

  ads.rewardGranted.Connect(*this, &TavoAdManager::OnRewardedAdCompleted);
  ads.rewardedClosed.Connect(*this, &TavoAdManager::OnRewardedAdClosed);
  ads.rewardedClicked.Connect(*this, &TavoAdManager::OnRewardedVideoAdClicked);
  ads.bannerLoaded.Connect(*this, [&ads] {
    LogError("Banner广告加载");
    ads.HideBanner();
  });
  ads.bannerLoadFailed.Connect(*this, [&ads](const std::string& error) {
    LogDebug("The banner failed to load: {}", error);
    ads.LoadBanner();
  });
  ads.interstitialClosed.Connect(*this, [&ads] {
    LogError("插屏广告加载失败");
    ads.LoadInterstitial();
  });
  ads.interstitialLoadFailed.Connect(*this, [&ads](const std::string& error) {
    LogDebug("The interstitial failed to load: {}", error);
    ads.LoadInterstitial();
  });
}

void TavoAdManager::OnPause() { sdk::Mediation().SetPaused(true); }

void TavoAdManager::OnResume() { sdk::Mediation().SetPaused(false); }

bool TavoAdManager::IsRewardReady() const { return sdk::Mediation().IsRewardedVideoAvailable(); }

void TavoAdManager::ShowRewardedAd(std::string_view /*name*/, bool /*record*/) {
  const bool ready = IsRewardReady();
  LogDebug("激励视频准备:{}", ready ? "True" : "False");
  if (!ready) return;
  sdk::Mediation().ShowRewardedVideo();
  AttributionMgr::TrackEvent("LoadRewardedAd", "1");
}

void TavoAdManager::OnRewardedAdCompleted() {
  ResumeMusic();
  CloseOfflineView();
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::WATCH_ADS, 1);
  adsFinishListerner(AdFinishState::ADState_RewardedAdCompleted);
  AttributionMgr::TrackWatchAd();
}

// A service may report one video more than once.
void TavoAdManager::PayWhatIsOwed(AdFinishState state) { std::exchange(owed_, {})(state); }

void TavoAdManager::OnRewardedAdClosed() { ResumeMusic(); }

void TavoAdManager::ResumeMusic() {
  if (const auto sound = soundManager()) sound->SoundBGM();
}

void TavoAdManager::CloseOfflineView() {
  if (const auto windows = viewManager()) windows->CloseOfflineView();
}

void TavoAdManager::ShowInterstitialAdProb2() {
  const bool tutorialOver = UserDefault::getInstance().getBoolForKey(GameSaveKey::_PLAYER_GUIDE);
  if (tutorialOver && RandomValue() < kInterstitialChance) ShowInterstitialAd();
}

void TavoAdManager::ShowInterstitialAd() {
  if (sdk::Mediation().IsInterstitialReady()) sdk::Mediation().ShowInterstitial();
}

void TavoAdManager::ShowBannerAd() { sdk::Mediation().DisplayBanner(); }

void TavoAdManager::HideBannerAd() { sdk::Mediation().HideBanner(); }

void TavoAdManager::RequestRating() {
  if (sdk::Rating().CanRequest()) sdk::Rating().Request({*this, &TavoAdManager::RateGameUserAction});
}

void TavoAdManager::RateGameUserAction(sdk::RatingAction action) {
  if (action == sdk::RatingAction::Rate) sdk::Rating().DisableRequests();
}

void TavoAdManager::PlayVibro(VibrationStrength strength) {
  _impactType = strength;
  Vibrate();
  if (strength != VibrationStrength::Light) After(kPulseInterval, [this] { PlaySecondVibro(); });
}

void TavoAdManager::PlaySecondVibro() {
  Vibrate();
  if (_impactType == VibrationStrength::Heavy) After(kPulseInterval, [this] { PlayThirdVibro(); });
}

void TavoAdManager::PlayThirdVibro() { Vibrate(); }

}  // namespace lw
