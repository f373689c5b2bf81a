/*
 * Draws one stack of owned boosts and starts a boost from it on a tap. The model does the
 * counting: after a successful use the row reads the new count, and either redraws it or raises
 * usedUp for its owner.
 */
#include "views/dialogs/shop/boost_item_view.h"

#include "core/localize.h"
#include "data/state/boost_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/attribution_mgr.h"
#include "views/dialogs/shop/boost_looks.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/tutorial/guide_controller.h"

namespace lw {
namespace {

// A multiple other than 50 or 100 is not reported.
void ReportUse(int multiple) {
  if (multiple == 50) AttributionMgr::TrackEvent("use50x", "1");
  if (multiple == 100) AttributionMgr::TrackEvent("use100x", "1");
}

}  // namespace

void BoostItemView::OnFirstUpdate() {
  RefreshCount();
  nameText->SetText(BoostName(*boostData));
  duration->SetText(BoostDuration(*boostData));
  icon->SetSprite(BoostPicture(*boostData));
}

void BoostItemView::RefreshCount() { left->SetText(Localize("UseLeft", boostData->count)); }

void BoostItemView::Use() {
  soundManager()->SoundShopBuy();
  if (ZGameDataMgr::_boostMgr().UseBoostItem(boostData->boostID())) {
    if (boostData->count > 0) {
      RefreshCount();
      Punch(icon->object());
    } else {
      usedUp();
    }
    ReportUse(boostData->multiple());
  }
  // The guide moves on even if the boost could not be started.
  guideController()->DoNextGuide();
}

}  // namespace lw
