/*
 * Shows the mine's barrier record while it stands in the way, and turns clicks and watched ads
 * into changes of that record. The row keeps no state of its own but the last second shown: the
 * record's handler and the wallet both lead to `RefreshView`, which draws the row from scratch.
 * The same method switches the lock row, so just one of the two is active after it.
 */
#include "views/mine/shaft_barrier_view.h"

#include "core/app_utils.h"
#include "data/config/chest_info.h"
#include "data/state/achievement_mgr.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/price_tag.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

constexpr int kFloorWithoutAds = 20;

}  // namespace

void ShaftBarrierView::OnEnable() {
  barrierInfo = ZGameDataMgr::_barrierMgr().GetBarrierInfo(CurrentMine());
  if (!barrierInfo) return;
  Listen(barrierInfo->handler, &ShaftBarrierView::ChangeState);
  Listen(Wallet().ChangeNum, &ShaftBarrierView::RefreshView);
}

void ShaftBarrierView::OnFrame() {
  // The text is rewritten only when the second has changed, not on every frame.
  if (barrierInfo->timeSecond != shownSeconds_) ShowCountdown();
}

// Only a barrier right below the last shaft counts. With 4 shafts open, one of index 5 blocks the
// way, while one of index 8 leaves the lock row in place until the player has dug down to it.
bool ShaftBarrierView::BlocksTheWay() const {
  return barrierInfo && barrierInfo->state != BarrierStatus::Finish &&
         barrierInfo->index == ZGameDataMgr::_mineDataMgr().GetShaftCount(CurrentMine()) + 1;
}

void ShaftBarrierView::RefreshView() {
  const bool blocks = BlocksTheWay();
  object().SetActive(blocks);
  mainView()->SetLockShaftActive(!blocks);
  if (!blocks) return;

  const bool unlocking = barrierInfo->state == BarrierStatus::Unlocking;
  costPanel->SetActive(!unlocking);
  fuse->SetActive(unlocking);
  adBtn->SetActive(unlocking && barrierInfo->index != kFloorWithoutAds);
  barrierBtn->SetInteractable(!unlocking && HasCoinsFor(barrierInfo->barrierCost));
  ShowCoinPrice(*valueTxt, barrierInfo->barrierCost);
  ShowCountdown();
}

void ShaftBarrierView::ShowCountdown() {
  shownSeconds_ = barrierInfo->timeSecond;
  // `shownSeconds_` keeps the raw value for the comparison in `OnFrame`; only the text is held at
  // zero.
  timeTxt->SetText(AppUtils::SecondToHMS(static_cast<float>(std::max(shownSeconds_, 0))));
}

// The chest itself comes from `BarrierDataManager`, which also sees the countdowns that end out of sight.
void ShaftBarrierView::ChangeState(BarrierStatus state) {
  if (state == BarrierStatus::Finish) viewManager()->OpenGainChestWin(ChestType::Free, 1);
  RefreshView();
}

void ShaftBarrierView::BarrierClick() {
  soundManager()->SoundUIClick();
  // State and coins are checked again at the click, so that a barrier whose countdown already runs
  // can't be paid for twice.
  if (barrierInfo->state != BarrierStatus::Locked || !HasCoinsFor(barrierInfo->barrierCost)) return;
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::UNLOCK_BLOCK, 1);
  Wallet().MinusGameCoin(barrierInfo->barrierCost);
  barrierInfo->ChangeState(BarrierStatus::Unlocking);
}

void ShaftBarrierView::AdBtnClick() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd("ShaftBarrier", *this, &ShaftBarrierView::OnRewardlAdCompleted);
}

void ShaftBarrierView::OnRewardlAdCompleted(AdFinishState state) {
  // If the countdown ran out during the ad, the record is already that of the next barrier.
  if (state == AdFinishState::ADState_RewardedAdCompleted && barrierInfo->state == BarrierStatus::Unlocking) {
    barrierInfo->ReduceSec(kSecondsPerAd);
  }
}

}  // namespace lw
