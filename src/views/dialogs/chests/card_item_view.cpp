/*
 * Draws a small card from `cardInfo` and passes its taps on. The owner sets the record and the
 * callback first; the card then draws itself at its first update. Choosing a card for use goes to
 * the chest data, and RefreshBtnState reads the result back from there.
 */
#include "views/dialogs/chests/card_item_view.h"

#include "core/localize.h"
#include "data/state/chest_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/chests/chest_looks.h"
#include "views/game_sound_manager.h"

namespace lw {

void CardItemView::OnFirstUpdate() {
  if (cardInfo) InitView();
}

// Needs `cardInfo`; only OnFirstUpdate checks for it.
void CardItemView::InitView() {
  const CardInfo& card = *cardInfo;
  cardImg->SetSprite(CardPicture(card));
  qualityImg->SetSprite(CardFrame(card));
  lockImg->SetSprite(CardLock(card));
  lockImg->object().SetActive(!IsOwned());
  unlockGO->SetActive(IsOwned());
  if (!IsOwned()) return;
  lv->SetText(Localize("CardLevel", card.level));
  ShowCardProgress(card, *proImg, *count);
  addition->SetText(AdditionText(card));
  RefreshBtnState();
}

void CardItemView::RefreshBtnState() {
  const bool inUse = ZGameDataMgr::_chestDataMgr().GetUsingCardID(cardInfo->cardType()) == cardInfo->id();
  use->SetActive(inUse);
  btnText->SetText(Localize(inUse ? "CardUsing" : "CardUse"));
  btn->SetInteractable(!inUse);
}

void CardItemView::Selected() {
  if (!IsOwned()) return;
  ShowSelection(true);
  // Goes last among its siblings, so that the highlight lies over the neighbours.
  object().SetSiblingIndex(object().parent()->ChildCount());
}

void CardItemView::Unselected() { ShowSelection(false); }

void CardItemView::ShowSelection(bool shown) {
  bgImg->SetActive(shown);
  btn->object().SetActive(shown);
}

// Locked cards report their taps too, although Selected ignores them.
void CardItemView::Click() {
  if (cardInfo) action(cardInfo->id());
}

void CardItemView::UseClick() {
  soundManager()->SoundUIClick();
  ZGameDataMgr::_chestDataMgr().UseCard(cardInfo->cardType(), cardInfo->id());
}

}  // namespace lw
