/*
 * Runs the wheel from payment to prize. Diamonds and ads lead to the same callback, which draws
 * the sector at once and then turns the wheel to it, so the animation shows a result that is
 * already settled. The prize is paid by `Stop` when the tween completes, whether it ran its course
 * or was completed early. The buttons stay locked between the two.
 */
#include "views/dialogs/rewards/dial_view.h"

#include "data/state/achievement_mgr.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/task_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/ui/button.h"
#include "views/dialogs/rewards/wheel_sectors.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

void PayBoost(const WheelSector& sector) {
  ZGameDataMgr::_boostMgr().RewardBoostItem(sector.value);
  // The prize is already granted by now; without a view manager only the message is left out.
  if (const auto views = ViewBase::viewManager()) views->ShowPrompt(Localize("GainBoost", sector.multiple()));
}

void PayChests(int count) {
  ZGameDataMgr::_chestDataMgr().GainChests(ChestType::Free, count);
  if (const auto views = ViewBase::viewManager()) views->OpenGainChestWin(ChestType::Free, count);
}

void PayProduction(int seconds) {
  const BigNumber rate = ZGameDataMgr::GetTotalExtraction(ViewBase::CurrentMine());
  // At a rate of 50, a boost effect of 2 and a sector worth 60 seconds, the prize is 50 * 2 * 60 =
  // 6000 coins.
  const BigNumber coins = rate.Multiply(ZGameDataMgr::_boostMgr().GetBoostEffect() * seconds);
  PayCoins(coins, coins);
}

void PayPrize(const WheelSector& sector) {
  switch (sector.prize) {
    case WheelSector::Prize::Boost: return PayBoost(sector);
    case WheelSector::Prize::Chest: return PayChests(sector.value);
    case WheelSector::Prize::Coins: return PayProduction(sector.value);
    case WheelSector::Prize::Diamonds: return PayDiamonds(sector.value);
  }
}

}  // namespace

void DialView::OnEnable() {
  dialImg->SetRotation(0);
  // With a rate of 0.05, a random value of 0.3 shows the first close button and one of 0.02 the
  // second.
  const bool usual = RandomValue() > wrongCickRate;
  closebutton1->SetActive(usual);
  closebutton2->SetActive(!usual);
}

void DialView::Dial() {
  soundManager()->SoundUIClick();
  if (!CheckDiamonds(price)) return;
  Wallet().MinusGameMoney(price);
  // The price is taken by now, so the spin starts as if an ad had been watched to the end.
  OnRewardedAdCompleted(AdFinishState::ADState_RewardedAdCompleted);
}

void DialView::DialAD() {
  soundManager()->SoundUIClick();
  const auto ads = TavoAdManager::instance();
  if (!ads->IsRewardReady()) return viewManager()->ShowPrompt(Localize("Adnotready"));
  ads->WatchAd("Dial", *this, &DialView::OnRewardedAdCompleted);
}

void DialView::OnRewardedAdCompleted(AdFinishState state) {
  LogError("转盘回调的state是:{}", static_cast<int>(state));
  if (state != AdFinishState::ADState_RewardedAdCompleted) return;
  spin_.Complete();  // A video that reports late must not cost a running spin its prize.
  soundManager()->SoundDial();
  // Must come after the completion of the old spin, whose `Stop` unlocks the buttons again.
  AllowSpins(false);
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::TURNTABLE_USED, 1);
  ZGameDataMgr::_taskDataMgr().CompleteTarget(TaskType::Dial, 0, 1);

  const int sector = SectorOfDraw(RandomInt(1, kHighestWheelDraw + 1));
  // The target is the sector's angle plus `cyclesNum` full turns, 5 by default, so the wheel goes
  // round several times before it settles.
  spin_ = tween::Rotate(*dialImg, SectorAngle(sector) + kFullTurn * static_cast<float>(cyclesNum), duration)
              .Eased(Ease::OutCubic)
              .OnComplete(*this, [this, sector] { Stop(sector); });
}

void DialView::Stop(int sector) {
  // The full turns are dropped, so that the next spin has all of its own to make.
  dialImg->SetRotation(SectorAngle(sector));
  AllowSpins(true);
  // The sector was captured when the spin began, so an early finish pays the same prize as a full
  // one.
  PayPrize(kWheelSectors.at(sector));
}

void DialView::AllowSpins(bool allow) {
  btn1->SetInteractable(allow);
  btn2->SetInteractable(allow);
}

}  // namespace lw
