/*
 * Draws a boost offer and sells it by one of two paths. An offer with a price goes to the confirm
 * window, while one priced 0 is granted after an ad.
 */
#include "views/dialogs/shop/boost_shop_item_view.h"

#include "core/localize.h"
#include "data/state/boost_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/shop/boost_looks.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {

void BoostShopItemView::OnFirstUpdate() {
  // Reading an empty optional this way throws, so the offer must be set before the first update.
  const BoostItem& offer = boostData.value();
  nameText->SetText(BoostName(offer));
  duration->SetText(BoostDuration(offer));
  ShowPrice(offer.price());
  icon->SetSprite(BoostPicture(offer));
  RefreshLimit();
}

void BoostShopItemView::RefreshLimit() {
  const BoostMgr& boosts = ZGameDataMgr::_boostMgr();
  const int id = boostData->boostID();
  ShowLimit(boostData->purchaseLimit(), boosts.GetBuyCount(id), boosts.GetLifetimeBuyCount(id));
}

void BoostShopItemView::Buy() {
  soundManager()->SoundUIClick();
  if (boostData->price() != 0) {
    viewManager()->OpenConfirmWindow(*boostData);
  } else if (ZGameDataMgr::_boostMgr().IsCanBuyCountEnough(boostData->boostID())) {
    // The limit is checked before the ad, so that nobody watches one for nothing. GrantFree still
    // heeds a refusal by the model and then announces no gain.
    TavoAdManager::instance()->WatchAd("BuyBoost", *this, &BoostShopItemView::GrantFree);
  } else {
    viewManager()->ShowPrompt(Localize("NoEnoughTimes"));
  }
}

void BoostShopItemView::GrantFree() {
  if (!ZGameDataMgr::_boostMgr().BuyBoostItem(boostData->boostID())) return;
  soundManager()->SoundShopBuy();
  viewManager()->ShowPrompt(Localize("GainBoost", boostData->multiple()));
}

}  // namespace lw
