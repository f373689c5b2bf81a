// One of the shop's boost offers: for diamonds, or free after an ad.
#pragma once

#include <optional>

#include "data/config/boost_item.h"
#include "views/view_base.h"

namespace lw {

class Image;
class Text;

class BoostShopItemView : public ViewBase {
 public:
  void Buy();
  void RefreshLimit();

  // The shop sets it right after making the tile.
  std::optional<BoostItem> boostData;

  Handle<Text> nameText, priceText, duration, limit;
  Handle<Image> icon;
  Handle<Object> normalPanel, adPanel;

 protected:
  void OnFirstUpdate() override;

 private:
  void GrantFree();
};

}  // namespace lw
