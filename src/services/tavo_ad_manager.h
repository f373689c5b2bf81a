// The game's one front to ads, purchases and the offer wall; it also runs the network time check. It is made
// in the launch scene and lives for the run. A view offers a reward for a video like this:
//
//   TavoAdManager::instance()->WatchAd("Offline", *this, &OfflineView::PayDouble);
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"
#include "sdk/offer_wall.h"
#include "sdk/rating_prompt.h"
#include "sdk/store.h"
#include "views/view_base.h"

namespace lw {

enum class AdFinishState { ADState_None, ADState_InterstitialAdCompleted, ADState_RewardedAdCompleted };

enum class ADLocation {
  AdLocation_Gift,
  AdLocation_UnlockGun,
  AdLocation_GameOver,
  AdLocation_Reward,
  AdLocation_Offerwall,
};

enum class VibrationStrength { Light, Medium, Heavy };

class TavoAdManager : public ViewBase {
 public:
  using AD_FINISH_STATE = Callback<AdFinishState>;

  TavoAdManager();

  [[nodiscard]] static Handle<TavoAdManager> instance();

  // ---- Rewarded videos

  // Shows a video, if there is one. `pay` (a method of `view`, or a function) runs once when it has been
  // watched out, unless the view is gone by then. It may take the `AdFinishState`, which is always
  // `ADState_RewardedAdCompleted`.
  template <std::derived_from<Tracked> View, class Handler>
  void WatchAd(std::string_view placement, View& view, Handler pay, bool record = true) {
    owed_ = AD_FINISH_STATE(view, std::move(pay));
    SetAdsFinishedListener({*this, &TavoAdManager::PayWhatIsOwed});
    ShowRewardedAd(placement, record);
  }
  void SetAdsFinishedListener(AD_FINISH_STATE listener) { adsFinishListerner = std::move(listener); }
  void ShowRewardedAd(std::string_view name, bool record);
  [[nodiscard]] bool IsRewardReady() const;
  void OnRewardedAdCompleted();
  void OnRewardedAdClosed();
  void OnRewardedVideoAdClicked() {}

  // ---- Other ads

  // Opening a window brings no interstitial.
  void ShowInterstitialAdProb() {}
  // Closing one sometimes does, once the tutorial is over.
  void ShowInterstitialAdProb2();
  void ShowInterstitialAd();
  void ShowBannerAd();
  void HideBannerAd();
  void BannerAdClickedEvent() {}
  // Native ads show themselves: see `NativeAds`.
  void ShowNativeAd() {}
  void HideNativeAd() {}

  // ---- Purchases. A view starts one with `sdk::Purchasing().Purchase(name)`, from sdk/sdk.h.

  // Raised with the product's name.
  [[nodiscard]] static Event<const std::string&>& purchaseCompleted();
  void OnPurchaseCompleted(const sdk::Product* product);
  void OnPurchaseFailed(const sdk::Product* product);
  void OnRestoreCompleted() {}
  void OnRestoreFailed() {}
  void BuyNonConsumable();

  // ---- The offer wall

  [[nodiscard]] bool IsOfferWallPlacementReady(ADLocation placementID) const;
  void ShowOfferWallPlacement(ADLocation placementID);
  void HandleOfferWallConnectSuccess();
  void HandleContentDismiss(const sdk::Placement& placement);
  void HandleAwardCurrencyResponse(const std::string& currencyName, int balance);
  void HandleGetCurrencyBalanceResponse(const std::string& currencyName, int balance);
  void HandleSpendCurrencyResponse(const std::string& currencyName, int balance);
  void HandleEarnedCurrency(const std::string& currencyName, int amount);

  // ---- Network time

  // The gate of offline earnings and the sign-in: the network time came in this run, and the device's clock
  // has never been found more than a day off.
  [[nodiscard]] static bool IsClockTrusted();
  // Whether the check is over, with or without an answer.
  [[nodiscard]] bool HasTimeCheckEnded() const { return timeCheckEnded_; }
  Routine GetOnlineTime();
  [[nodiscard]] WallTime GetDate() const { return date.value_or(Now()); }

  // ---- The device

  void RequestRating();
  void RateGameUserAction(sdk::RatingAction action);
  // One, two or three pulses.
  void PlayVibro(VibrationStrength strength);
  void PlaySecondVibro();
  void PlayThirdVibro();

  // One slot: the last writer wins.
  AD_FINISH_STATE adsFinishListerner;
  std::optional<WallTime> date;
  bool isGetDate = false;
  std::string Attribution_key;
  std::string AppID_IOS;
  int targetFrameRate = 30;
  std::string OfferWallPlacementID = "OfferWall";
  std::optional<sdk::Placement> OfferWallPlacement;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnPause() override;
  void OnResume() override;

 private:
  void StartMediation();
  void ConnectOfferWall();
  void ReadOnlineTime(std::string_view body);
  void PayWhatIsOwed(AdFinishState state);
  void ResumeMusic();
  void CloseOfflineView();
  void CreditDiamonds(int count);
  Routine AnnounceDiamonds(int count);

  VibrationStrength _impactType = VibrationStrength::Light;
  bool timeCheckEnded_ = false;
  AD_FINISH_STATE owed_;
};

}  // namespace lw
