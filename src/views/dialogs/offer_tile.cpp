/*
 * Switches the parts of an offer's tile on or off to match its price and limit, setting both
 * states each time so that a reused tile keeps nothing of its last offer.
 */
#include "views/dialogs/offer_tile.h"

#include "core/localize.h"
#include "engine/ui/text.h"

namespace lw {

void OfferTile::ShowPrice(int diamonds) const {
  priceText->SetText(std::to_string(diamonds));
  normalPanel->SetActive(diamonds != 0);
  adPanel->SetActive(diamonds == 0);
}

void OfferTile::ShowLimit(PurchaseLimit rule, int boughtToday, int boughtEver) const {
  const bool daily = rule.type == LimitType::Day;
  limit->object().SetActive(rule.type != LimitType::None);
  // A daily limit of 3 with 1 bought today and 7 ever passes 1 and 3 to the text, not 7.
  limit->SetText(Localize("Limit", daily ? boughtToday : boughtEver, rule.times) +
                 Localize(daily ? "LimitPerDay" : "LimitForEver"));
}

}  // namespace lw
