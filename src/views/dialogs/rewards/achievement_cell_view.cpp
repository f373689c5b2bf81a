/*
 * Shows the achievement held in `info` and lets the player claim it once it is completed. A claim
 * goes straight through or by way of an ad, and both routes end in `Claim`, which pays, advances
 * the chain and draws the row again. `info` is shared with the achievement data, so the row reads
 * its state from there and keeps no copy.
 */
#include "views/dialogs/rewards/achievement_cell_view.h"

#include "core/numbered.h"
#include "data/state/achievement_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/wallet.h"

namespace lw {
namespace {

// The label sits in the middle when it has the button to itself, and moves right to make room for
// the ad mark.
constexpr Vec2 kLabelAlone{0, 3};
constexpr Vec2 kLabelBesideAdMark{78, 3};

std::string_view IconOf(AchievementType chain) {
  using enum AchievementType;
  switch (chain) {
    case UPDATE_ALL: return "Icon/icon_upgrade";
    case UPDATE_MINERSHAFT: return "Icon/icon_mining";
    case UPDATE_WAREHOUSE: return "Icon/icon_loading_ware";
    case UPDATE_ELEVATOR: return "Icon/icon_movement_ele";
    case MANAGER_HIRE: return "rewards/briefcase";
    case MANAGER_ACTIVE: return "Icon/icon_bolt";
    case UNLOCK_MINESHAFT: return "Icon/icon_lock";
    case GOLD_COLLECT: return "rewards/coins";
    case UNLOCK_BLOCK: return "rewards/dynamite";
    case TURNTABLE_USED: return "Icon/icon_wheel";
    case LOGIN_COUNT: return "Icon/icon_calendar";
    case WATCH_ADS: return "Icon/icon_video";
    case BOOST_USE: return "Icon/icon_boost2";
  }
  // Reached by a value that no case names, so that a row always has a picture.
  return "Icon/icon_trophy";
}

}  // namespace

void AchievementCellView::InitView() {
  // A row without an achievement keeps whatever it last showed.
  if (!info) return;
  icon->SetSprite(IconOf(info->type()));
  rewardValue->SetText("X" + std::to_string(info->reward()));
  cond->SetText(info->completed.ToString2() + "/" + info->count().ToString2());
  achievementDes->SetText(Localize(Numbered("AchievementDes", info->type())));
  // Progress can run past the goal, and the bar stops at full.
  progress->fillAmount = std::min(1.0F, info->count().Amount(info->completed));
  ShowAdMark(info->needAd());
  OnStateChange();
}

void AchievementCellView::ShowAdMark(bool shown) {
  adImage->object().SetActive(shown);
  btnTxt->object().SetPosition(shown ? kLabelBesideAdMark : kLabelAlone);
  TextStyle style = btnTxt->style();
  // The alignment changes with the position: beside the mark the text starts at its left edge,
  // alone it is centred. Both are set each time, as a chain's next tier may differ in needing an
  // ad.
  style.align = shown ? Align::Left : Align::Center;
  btnTxt->SetStyle(style);
}

void AchievementCellView::OnStateChange() {
  // Claimed and unfinished tiers both lock the button; only the wording tells them apart.
  btn->SetInteractable(info->state == AchievementState::COMPLETED);
  btnTxt->SetText(Localize(info->state == AchievementState::CLAIMED ? "AchievementDone" : "RewardClaim"));
}

void AchievementCellView::GetReward() {
  // Checked here as well as on the button, so that a call from elsewhere cannot claim an
  // unfinished tier.
  if (!info || info->state != AchievementState::COMPLETED) return;
  soundManager()->SoundUIClick();
  if (!info->needAd()) return Claim();
  TavoAdManager::instance()->WatchAd("Achievement", *this, &AchievementCellView::Claim, info->prizeID() == 0);
}

void AchievementCellView::Claim() {
  // Paid first, while `info` still stands for the tier that was completed.
  PayDiamonds(info->reward());
  ZGameDataMgr::_achievementMgr().NextAchievement(info);
  // Redraws everything, since goal, reward and need for an ad belong to the tier.
  InitView();
  Punch(icon->object());
}

}  // namespace lw
