/*
 * Shows the sign-in calendar and pays for the current day. The plain button claims the reward once
 * and a completed ad claims it twice over, and both go through `Claim`, which lets one claim
 * through until the calendar is open again. Each claim redraws the view from the calendar's state.
 */
#include "views/dialogs/rewards/login_sign_view.h"

#include "data/config/l_sign_manager.h"
#include "data/state/sign_reward_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/game_sound_manager.h"
#include "views/wallet.h"

namespace lw {

void LoginSignView::RefreshView() {
  const int today = ZGameDataMgr::_signRewardMgr().loginDay();
  const bool claimed = ZGameDataMgr::_signRewardMgr().isSigned();
  // `dayTexts` sets the number of slots. The other lists are read at the same index and must be at
  // least as long.
  for (int slot = 0; slot < std::ssize(dayTexts); ++slot) {
    const int day = slot + 1;
    dayTexts[slot]->SetText(Localize("DayValue", day));
    valueTexts[slot]->SetText("X" + std::to_string(LSignManager::GetRewardByDay(day)));
    // On day 3, days 1 and 2 carry the signed mark and day 3 the mark for today. Once it is
    // claimed, day 3 is signed too and no day is marked as today.
    signedImgs[slot]->object().SetActive(day < today || (day == today && claimed));
    todayImgs[slot]->object().SetActive(day == today && !claimed);
  }
  hintText->SetText(Localize(claimed ? "SignComeBack" : "SignReady"));
  SetBtnInteractable(!claimed);
}

// A button greys its own face.
void LoginSignView::SetBtnInteractable(bool flag) {
  for (const auto& button : btns) button->SetInteractable(flag);
}

void LoginSignView::SignClick() {
  soundManager()->SoundUIClick();
  Claim(1);
}

void LoginSignView::ADSignClick() {
  soundManager()->SoundUIClick();
  // With today already claimed, an ad would have nothing to double.
  if (ZGameDataMgr::_signRewardMgr().isSigned()) return;
  TavoAdManager::instance()->WatchAd("loginSign", *this, &LoginSignView::OnRewardedAdCompleted);
}

void LoginSignView::OnRewardedAdCompleted(AdFinishState state) {
  LogError("OnRewardedAdCompleted {}", static_cast<int>(state));
  if (state == AdFinishState::ADState_RewardedAdCompleted) Claim(2);
}

void LoginSignView::Claim(int times) {
  SignRewardMgr& calendar = ZGameDataMgr::_signRewardMgr();
  // Tested again here, since the day may have been claimed between the start of the ad and its
  // report.
  if (calendar.isSigned()) return;
  // Signed before the payment, so that a further call finds the day taken.
  calendar.Sign();
  PayDiamonds(times * LSignManager::GetRewardByDay(calendar.loginDay()));
  RefreshView();
}

}  // namespace lw
