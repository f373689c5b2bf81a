/*
 * Shows how much ad boost time is held and lets the player add more by watching an ad. The reward
 * only changes the model; the check made on every frame then notices the new time and redraws.
 */
#include "views/dialogs/shop/ad_boost_view.h"

#include "core/game_const.h"
#include "core/localize.h"
#include "data/state/boost_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/shop/boost_looks.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"

namespace lw {
namespace {

float ShareOfTank(int seconds) {
  // Half the maximum gives 0.5, and time beyond it is capped at a full bar.
  return std::min(1.0F, static_cast<float>(seconds) / GameConst::_MAX_ADBOOST_SECOND);
}

}  // namespace

void AdBoostView::OnEnable() {
  adBtnText->SetText(Localize("WatchAD"));
  RefreshTime();
}

void AdBoostView::RefreshTime() {
  const BoostItem& boost = ZGameDataMgr::_boostMgr().adBoost();
  // The optional starts empty, so the first call draws even at 0 seconds; later calls redraw only
  // when the second changes.
  if (shownSeconds_ == boost.lastForSecond) return;
  shownSeconds_ = boost.lastForSecond;

  progress1->fillAmount = ShareOfTank(boost.lastForSecond);
  progress2->fillAmount = ShareOfTank(boost.lastForSecond + GameConst::_ADBOOST_SECOND_ONCE);
  remainingTime->SetText(BoostTimeLeft(boost));
  flag = boost.IsRunning();
  remaining->SetActive(flag);
  idle->SetActive(!flag);
}

void AdBoostView::WatchAD() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd("Adboost", *this, &AdBoostView::AddTime);
}

void AdBoostView::AddTime() {
  ZGameDataMgr::_boostMgr().WatchAdBoost();
  Punch(*remaining);
}

}  // namespace lw
