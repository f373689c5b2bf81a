/*
 * Fills the purchase dialog from the offer in chestItem and carries the purchase out. Enabling it
 * draws the chest, the price and the odds once, while the number held is drawn again whenever
 * chestCountChange fires. chestItem must be set before the dialog is enabled, since value() throws
 * on an empty optional.
 */
#include "views/dialogs/chests/chest_info_view.h"

#include <cmath>

#include "core/localize.h"
#include "data/config/l_chest_manager.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {

void ChestInfoView::OnEnable() {
  const ChestItem& offer = chestItem.value();
  ShowChest(offer.chestType(), *chestImg, *chestTitle, *nameText);
  value->SetText(offer.price() == 0 ? Localize("Free") : std::to_string(offer.price()));
  const ChestInfo* contents = LChestManager::GetChestInfo(offer.chestType());
  // A type without an entry gets zeros and no probabilities, so ShowContents hides every row.
  ShowContents(contents ? *contents : ChestInfo(offer.chestType(), 0, 0, {}));
  ShowHeld();
  Listen(ZGameDataMgr::_chestDataMgr().chestCountChange, &ChestInfoView::ShowHeld);
}

void ChestInfoView::ShowContents(const ChestInfo& contents) {
  contentsText->SetText(Localize("ChestContents", contents.cards(), contents.character()));
  for (const auto& [quality, shown] : odds) shown.row->SetActive(contents.probability().contains(quality));
  for (const auto& [quality, hit] : contents.probability()) {
    // at() throws for a quality that has no row in odds.
    const OddsRow& shown = odds.at(quality);
    shown.copies->SetText("×" + std::to_string(hit.copies));
    // A chance of 0.125 gives 12.5, which lround takes up to 13. A chance of 0.996 rounds to 100,
    // yet the text still comes from ChestOdds, because the test for a sure hit uses the unrounded
    // chance.
    const auto percent = static_cast<int>(std::lround(hit.chance * 100));
    shown.chance->SetText(hit.chance >= 1 ? Localize("ChestSure") : Localize("ChestOdds", percent));
  }
}

void ChestInfoView::ShowHeld() {
  const int held = ZGameDataMgr::_chestDataMgr().GetOwnCount(chestItem->chestType());
  heldText->SetText(held == 0 ? "" : Localize("ChestHeld", held));
}

void ChestInfoView::Buy() {
  soundManager()->SoundUIClick();
  if (!CheckDiamonds(chestItem->price())) return;
  // The price is taken only after the manager accepts the purchase, so a refusal costs nothing.
  if (!ZGameDataMgr::_chestDataMgr().BuyChestItem(chestItem->index())) {
    return viewManager()->ShowPrompt(Localize("NoEnoughTimes"));
  }
  soundManager()->SoundChestDrop();
  Wallet().MinusGameMoney(chestItem->price());
  viewManager()->ShowPrompt(Localize("GetChest"));
  Punch(chestImg->object());
}

}  // namespace lw
