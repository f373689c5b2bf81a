/*
 * Shows a boost offer with its price and effect, and buys it on a yes. Too few diamonds close the
 * window, and a purchase limit gives a prompt. The guide advances after an answer or a close.
 */
#include "views/dialogs/shop/confirm_win_view.h"

#include "core/localize.h"
#include "data/state/boost_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/shop/boost_looks.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {

void ConfirmWinView::OnEnable() {
  const BoostItem& offer = boostData.value();
  valueText->SetText(std::to_string(offer.price()) + "?");
  infoText->SetText(Localize("BoostEffect", offer.multiple(), BoostDuration(offer)));
  icon->SetSprite(BoostPicture(offer));
}

void ConfirmWinView::Yes() {
  soundManager()->SoundShopBuy();
  if (!CheckDiamonds(boostData->price())) {
    object().SetActive(false);
  } else if (ZGameDataMgr::_boostMgr().BuyBoostItem(boostData->boostID())) {
    // Diamonds are taken only once the model has accepted the purchase, so a refusal at the limit
    // costs nothing.
    Wallet().MinusGameMoney(boostData->price());
    viewManager()->ShowPrompt(Localize("GainBoost", boostData->multiple()));
    Punch(icon->object());
  } else {
    viewManager()->ShowPrompt(Localize("NoEnoughTimes"));
  }
  guideController()->DoNextGuide();
}

void ConfirmWinView::Close() {
  DialogView::Close();
  guideController()->DoNextGuide();
}

}  // namespace lw
