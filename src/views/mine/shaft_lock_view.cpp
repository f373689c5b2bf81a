/*
 * Sells the mine's next shaft, for coins, for watched ads or for a mix of both. `InitData` finds
 * out which shaft is next and how many ads have been watched for it, and `RefreshView` works out
 * the price from that. Both ways to buy end in `UnlockSuccess`, which opens the shaft and then
 * runs the two again for the one below.
 */
#include "views/mine/shaft_lock_view.h"

#include <fmt/core.h>

#include "core/user_default.h"
#include "data/config/l_shaft_manager.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/task_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "services/attribution_mgr.h"
#include "services/event_track_center.h"
#include "services/tavo_ad_manager.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/price_tag.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

constexpr Vec2 kBesideAdButton{-150, 0};
// Opening this floor of the first mine introduces the ad boost.
constexpr int kAdBoostFloor = 4;

}  // namespace

// The wallet may have changed while a barrier stood in this row's place.
void ShaftLockView::OnEnable() {
  Listen(Wallet().ChangeNum, &ShaftLockView::RefreshView);
  InitData();
  RefreshView();
}

void ShaftLockView::InitData() {
  count = ZGameDataMgr::_mineDataMgr().GetShaftCount(CurrentMine());
  newIndex = GameConst::_SHAFT_ID_BEGIN + count;
  // Null once the mine has `kMaxShafts` shafts. The refresh, the purchase and the ad reward all
  // return early then.
  item = count < MainView::kMaxShafts ? LShaftManager::GetShaftItem(newIndex) : nullptr;
  countWatched = UserDefault::getInstance().getIntegerForKey(AdCountKey());
}

// Mine and shaft are both in the key, so ads watched for one shaft don't cheapen another. Saved
// counts are found by these names, which stand in the order of the `MineType` values; to reorder
// or rename them would lose or mix up the players' progress. `at` throws for a mine beyond the
// list.
std::string ShaftLockView::AdCountKey() const {
  constexpr std::array kMineNames{"None", "Gold", "Diamond", "Ruby", "Sapphire", "Crystal"};
  return fmt::format("{}ADCOUNT{}", kMineNames.at(static_cast<std::size_t>(CurrentMine())), newIndex);
}

void ShaftLockView::RefreshView() {
  if (!item) return;
  const bool offersAds = item->adcount > 0;
  btn2->SetActive(offersAds);
  btn1->SetAnchoredPosition(offersAds ? kBesideAdButton : Vec2());
  cost = item->unlockCost;
  if (offersAds) {
    adcount->SetText(fmt::format("({}/{})", countWatched, item->adcount));
    // With 4 ads asked for and 1 watched, three quarters of the price remain; after 3, one
    // quarter. The lower bound of 0 keeps the price from going negative if the saved count exceeds
    // what the table asks for.
    cost = cost.Multiply(std::max(0.0, 1 - static_cast<double>(countWatched) / item->adcount));
  }
  ShowCoinPrice(*valueText, cost);
  unlockBtn->SetInteractable(HasCoinsFor(cost));
  hand->SetActive(HasCoinsFor(cost) && GuideController::IsFinished());
}

void ShaftLockView::UnlockClick() {
  soundManager()->SoundUnlockBlock();
  if (!item || !HasCoinsFor(cost)) return;
  Wallet().MinusGameCoin(cost);
  UnlockSuccess();
}

void ShaftLockView::ShowADReward() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd("ShaftUnlock", *this, &ShaftLockView::OnRewardlAdCompleted);
}

void ShaftLockView::OnRewardlAdCompleted(AdFinishState state) {
  if (state != AdFinishState::ADState_RewardedAdCompleted || !item) return;
  // The last ad opens the shaft without payment. Its count needn't be saved, because the next
  // shaft has a key of its own.
  if (++countWatched >= item->adcount) return UnlockSuccess();
  UserDefault::getInstance().setIntegerForKey(AdCountKey(), countWatched);
  RefreshView();
}

// Everything that reports or opens the shaft has to run before `InitData`, which moves `count` and
// `newIndex` on to the next one. With 3 shafts open, `floor` is 4, and in the gold mine that also
// brings up the ad boost. Saving comes after the unlocking, so that the new shaft is in the saved
// data.
void ShaftLockView::UnlockSuccess() {
  const MineType area = CurrentMine();
  const int floor = count + 1;
  AttributionMgr::TrackUnlock(area, floor);
  EventTrackCenter::TrackUnlock(area, floor);
  ZGameDataMgr::_taskDataMgr().CompleteTarget(TaskType::Shaft, newIndex, 1);
  ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(area, newIndex);
  mainView()->UnlockNewShaft();
  ZGameDataMgr::SaveData();
  if (area == MineType::Gold && floor == kAdBoostFloor) viewManager()->OpenADBoost();
  InitData();
  RefreshView();
}

}  // namespace lw
