/*
 * Builds the shared pieces at fixed places, so that price tags sit at the same height above the
 * lower edge on whatever tile they are added to.
 */
#include "scenes/dialogs/shop/shop_parts.h"

#include "scenes/kit/kit.h"

namespace lw {

using namespace kit;
using namespace theme;

void Awning(Object& body, std::string_view picture) { Panel(body, "awning", picture, Top(0, -10, 640, 76)); }

Object& PriceTag(Object& tile, std::string name, Tint tint) {
  return Tag(tile, std::move(name), tint, Bottom(0, 14, 162, 54));
}

Button& OfferCard(Object& tile, Vec2 size) {
  tile.SetSize(size);
  return Tappable(Panel(tile, "btnBuy", kCard, Inset()));
}

}  // namespace lw
