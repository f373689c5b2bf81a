// What the shop's boost offers and chest offers have in common: a name, a picture, a price and a limit.
#pragma once

#include "data/config/limit_type.h"
#include "engine/scene/handle.h"

namespace lw {

class Image;
class Object;
class Text;

struct OfferTile {
  // A price of 0 shows `adPanel` in place of `normalPanel`.
  void ShowPrice(int diamonds) const;
  // An offer without a limit hides the line.
  void ShowLimit(PurchaseLimit rule, int boughtToday, int boughtEver) const;

  Handle<Text> nameText, priceText, limit;
  Handle<Image> icon;
  Handle<Object> normalPanel, adPanel;
};

}  // namespace lw
