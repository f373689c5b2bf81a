/*
 * Draws a diamond pack and hands its purchase to the store.
 */
#include "views/dialogs/shop/diamond_item_view.h"

#include "core/localize.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "sdk/sdk.h"
#include "sdk/store.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {

void DiamondItemView::OnFirstUpdate() {
  valueText->SetText(std::to_string(info.reward));
  priceText->SetText(FillPlaceholders("${0}", {info.price}));
  icon->SetSprite("Icon/icon_diamond_" + info.name);
}

void DiamondItemView::Buy() {
  soundManager()->SoundUIClick();
  sdk::Store& store = sdk::Purchasing();
  if (!store.IsInitialized()) return viewManager()->ShowPrompt("No Internet");
  // The product id is built from the reward, so 100 diamonds ask for "100Diamonds"; changing a
  // reward also changes the product requested.
  store.Purchase(std::to_string(info.reward) + "Diamonds");
}

}  // namespace lw
