/*
 * Hides the window whatever comes of the ad, but calls the derived class's `Grant` only if the ad
 * was completed and a manager is set.
 */
#include "views/dialogs/stations/skill_ad_view.h"

#include "core/app_utils.h"
#include "services/tavo_ad_manager.h"
#include "views/game_sound_manager.h"

namespace lw {

void SkillAdView::WatchAD() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd(placement_, *this, &SkillAdView::OnAdFinished);
}

void SkillAdView::OnAdFinished(AdFinishState state) {
  object().SetActive(false);
  if (state == AdFinishState::ADState_RewardedAdCompleted && manager) Grant();
}

void SkillAdView::Close() {
  soundManager()->SoundUIClick();
  AppUtils::Hide(object());
}

}  // namespace lw
