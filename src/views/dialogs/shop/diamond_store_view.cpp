/*
 * Fills the store with one tile for each purchase row, and offers diamonds for an ad or through
 * the offer wall.
 */
#include "views/dialogs/shop/diamond_store_view.h"

#include "core/localize.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/shop/diamond_item_view.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {

void DiamondStoreView::OnFirstUpdate() {
  for (const PurcaseInfo& row : LBoostManager::GetPurchaseEnumerator()) {
    Object& pack = content->Instantiate(shopItem, row.name);
    // The tile draws itself on its first update, so its row is set right after it is made.
    pack.Get<DiamondItemView>()->info = row;
    items.emplace_back(pack);
  }
}

void DiamondStoreView::WatchAD() {
  soundManager()->SoundUIClick();
  // PayAdReward is handed over as the callback, so the click itself pays nothing.
  TavoAdManager::instance()->WatchAd("DiamondStore", *this, &DiamondStoreView::PayAdReward);
}

void DiamondStoreView::PayAdReward() {
  Wallet().PlusGameMoney(kAdReward);
  viewManager()->ShowPrompt(Localize("GetGameMoney", kAdReward));
}

void DiamondStoreView::OpenOfferWall() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->ShowOfferWallPlacement(ADLocation::AdLocation_Offerwall);
}

}  // namespace lw
