// One of the shop's chest offers.
#pragma once

#include <optional>

#include "data/config/chest_info.h"
#include "views/view_base.h"

namespace lw {

class Image;
class Text;

class ChestShopItemView : public ViewBase {
 public:
  void RefreshLimit();
  // Leads to the purchase dialog, unless the offer is sold out.
  void Buy();

  // The shop sets it right after making the tile.
  std::optional<ChestItem> chestData;

  Handle<Text> nameText, priceText, limit;
  Handle<Image> icon;
  Handle<Object> normalPanel, adPanel;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
