/*
 * Works out the coins for an absence when the dialog is enabled, and holds them in `rewardValue`
 * until a claim. The plain claim and the finished ad both end in `Pay`, which empties that field,
 * so whichever comes first takes the reward. The banner ad goes up with the offer and is hidden
 * when the view is disabled.
 */
#include "views/dialogs/offline_gain_view.h"

#include "core/app_utils.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"
#include "engine/ui/text.h"
#include "views/game_sound_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

// Ten seconds away pay as much as one second of watching.
constexpr float kOfflineSlowdown = 10;

}  // namespace

void OfflineGainView::RefreshView() {
  const MineType mine = CurrentMine();
  adBtnText->SetText(Localize("CollectX2"));
  const auto seconds = static_cast<float>(ZGameDataMgr::GetOfflineSecTime(mine));
  const BigNumber extraction = ZGameDataMgr::GetTotalExtraction(mine);
  // A mine that extracts nothing has no reward to offer, so the dialog hides itself.
  if (extraction.IsBiggerThanZero()) {
    TavoAdManager::instance()->ShowBannerAd();
  } else {
    ZGameDataMgr::GetOfflineRewardSuc(mine);
    object().SetActive(false);
  }
  // With 600 seconds away and a buff of 2, the reward is 600 / 10 * 2 = 120 times the mine's
  // extraction.
  rewardValue = extraction.Multiply(seconds / kOfflineSlowdown * ZGameDataMgr::GetBuffValue(mine));
  rewardText->SetText(rewardValue.ToString());
  awayText->SetText(Localize("OfflineAway", AppUtils::SecondToHMS(seconds)));
}

void OfflineGainView::OnDisable() { TavoAdManager::instance()->HideBannerAd(); }

void OfflineGainView::Collect() {
  soundManager()->SoundUIClick();
  Pay(1);
}

void OfflineGainView::CollectWithAd() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd("Offline", *this, &OfflineGainView::OnRewardedAdCompleted);
}

void OfflineGainView::OnRewardedAdCompleted(AdFinishState state) {
  LogError("Offline ad ended in state {}", static_cast<int>(state));
  // An ad that ends in another state leaves the reward in place, so it can still be claimed either
  // way.
  if (state != AdFinishState::ADState_RewardedAdCompleted) return;
  LogError("Offline reward {}", rewardValue.ToString());
  Pay(2);
}

void OfflineGainView::Pay(int times) {
  // Taken out of the view, so that nothing can pay it a second time.
  const BigNumber coins = std::exchange(rewardValue, {}).Multiply(times);
  // A second claim finds nothing left to pay and only closes the dialog.
  if (coins.IsBiggerThanZero()) {
    PayCoins(coins, coins);
    ZGameDataMgr::GetOfflineRewardSuc(CurrentMine());
  }
  Close();
}

void OfflineGainView::Close() { AppUtils::Hide(object()); }

}  // namespace lw
