/*
 * Shows one chest offer as a shop tile and hands it on to the purchase dialog. The tile is filled
 * once, on its first update, so chestData must be set by then; RefreshLimit can be called again
 * later to renew the limit line alone.
 */
#include "views/dialogs/chests/chest_shop_item_view.h"

#include "core/localize.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {

void ChestShopItemView::OnFirstUpdate() {
  const ChestItem& offer = chestData.value();
  nameText->SetText(ChestName(offer.chestType()));
  ShowPrice(offer.price());
  icon->SetSprite(ChestPicture(offer.chestType()));
  RefreshLimit();
}

void ChestShopItemView::RefreshLimit() {
  const ChestItem& offer = chestData.value();
  const ChestDataMgr& chests = ZGameDataMgr::_chestDataMgr();
  ShowLimit(offer.purchaseLimit(), chests.GetBuyCount(offer.index()),
            chests.GetLifetimeBuyCount(offer.index()));
}

void ChestShopItemView::Buy() {
  soundManager()->SoundUIClick();
  const ChestItem& offer = chestData.value();
  // Nothing is paid or counted here. ChestInfoView::Buy has the manager decide again when the
  // purchase is made.
  if (ZGameDataMgr::_chestDataMgr().IsCanBuyCountEnough(offer.index())) {
    viewManager()->OpenChestInfo(offer);
  } else {
    viewManager()->ShowPrompt(Localize("NoEnoughTimes"));
  }
}

}  // namespace lw
