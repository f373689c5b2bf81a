// One of the shop's boost offers: for diamonds, or free after an ad.
#pragma once

#include <optional>

#include "data/config/boost_item.h"
#include "views/dialogs/offer_tile.h"
#include "views/view_base.h"

namespace lw {

class BoostShopItemView : public ViewBase, public OfferTile {
 public:
  void Buy();
  void RefreshLimit();

  // The shop sets it right after making the tile.
  std::optional<BoostItem> boostData;

  Handle<Text> duration;

 protected:
  void OnFirstUpdate() override;

 private:
  void GrantFree();
};

}  // namespace lw
