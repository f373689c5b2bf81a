/*
 * Builds the tiles for cards and for chests on offer, and the bar that counts copies.
 * `BuildCardTile` and `BuildChestOffer` fill an object they are given, set its size and add the
 * view that drives it, while `CardTile` wraps the first of them in a slot and scales the result to
 * fit. The builders lay out the parts and connect the taps; pictures and texts left empty are for
 * the view to fill in.
 */
#include "scenes/dialogs/chests/tiles.h"

#include "scenes/kit/kit.h"
#include "views/dialogs/chests/card_item_view.h"
#include "views/dialogs/chests/chest_shop_item_view.h"

namespace lw {

using namespace kit;
using namespace theme;

// The text is a sibling of the fill and not its child, so its insets are measured on the whole bar
// however short the fill is. Its size follows the height: a bar 24 high gets text of about 16.
CopiesBarParts CopiesBar(Object& parent, std::string textName, const Place& place) {
  Image& fill = ProgressBar(parent, "proImg", Tint::Green, place);
  return {fill, Label(*fill.object().parent(), std::move(textName), Outlined(place.size.y * 0.68F),
                      Inset({6, 0, 6, 0}))};
}

CardItemView& CardTile(Object& parent, std::string name, const Place& place) {
  Object& slot = Box(parent, std::move(name), place);
  Object& tile = slot.AddChild("card");
  BuildCardTile(tile);
  // The smaller ratio wins, so the tile keeps its shape and stays within the slot. A slot of 210
  // by 170 gives 1.5 and 1, hence a scale of 1.
  const Vec2 room = slot.size() / kCardTileSize;
  tile.SetScale(std::min(room.x, room.y));
  // This relies on `BuildCardTile` having added the view to the tile itself.
  return *tile.Get<CardItemView>();
}

void BuildCardTile(Object& tile) {
  tile.SetSize(kCardTileSize);
  auto& view = tile.Add<CardItemView>();
  // Negative insets make the frame larger than the tile: 7 on three sides, and 62 below to take in
  // the hanging button.
  view.bgImg = Panel(tile, "bgImg", "chest/card_selected", Inset({-7, -7, -7, -kCardButtonRoom}))
                   .object()
                   .SetActive(false);

  view.qualityImg = Panel(tile, "qualityImg", {}, Inset());
  Tappable(*view.qualityImg).Calls(view, &CardItemView::Click);
  Object& face = view.qualityImg->object();
  view.cardImg = Picture(face, "cardImg", {}, Top(0, 10, 98, 112));
  view.lockImg = Panel(face, "lockImg", {}, Inset());

  Object& owned = Box(face, "unlockGO", Inset());
  view.unlockGO = owned;
  view.lv = Label(owned, "lv", Outlined(18, Align::Left), BottomLeft(12, 32, 62, 26));
  view.addition = Label(owned, "addition", Outlined(20, Align::Right, kGold), BottomRight(12, 32, 54, 26));
  const CopiesBarParts copies = CopiesBar(owned, "count", Bottom(0, 9, 120, 24));
  view.proImg = copies.fill;
  view.count = copies.text;
  view.use = Picture(owned, "use", "chest/card_in_use", TopLeft(-4, -4, 44, 44)).object();

  // The offset is 6 - 62 = -56, so a button 54 high begins 2 below the tile and ends 6 above the
  // lower edge of the frame. It is hidden at first, like the frame.
  const LabelledButton use =
      TextButton(tile, "btn", Tint::Green, "", Bottom(0, 6 - kCardButtonRoom, 136, 54));
  view.btn = use.button.Calls(view, &CardItemView::UseClick);
  view.btnText = use.label;
  use.button.object().SetActive(false);
}

void BuildChestOffer(Object& tile) {
  tile.SetSize(kChestOfferSize);
  auto& view = tile.Add<ChestShopItemView>();
  Image& card = Panel(tile, "btnBuy", kCard, Inset());
  Tappable(card).Calls(view, &ChestShopItemView::Buy);
  Object& face = card.object();

  view.nameText = Label(face, "nameText", Ink(kSmallSize), Top(0, 8, 170, 30));
  view.icon = Picture(face, "icon", {}, Top(0, 32, 156, 130));
  view.limit = Label(face, "limit", Ink(17, Align::Center, kFadedInk), Bottom(0, 68, 170, 22));

  // Both price panels take the same spot, and the view decides which of them shows.
  const Place price = Bottom(0, 14, 162, 54);
  view.normalPanel = Panel(face, "normalPanel", Tinted("ui/button_", Tint::Green), price).object();
  view.priceText = Amount(*view.normalPanel, "priceText", kDiamondIcon, Outlined(), Inset(kOnFace)).text;
  view.adPanel = Panel(face, "adPanel", Tinted("ui/button_", Tint::Amber), price).object();
  Caption(*view.adPanel, "Free", Outlined(), Inset(kOnFace));
}

}  // namespace lw
