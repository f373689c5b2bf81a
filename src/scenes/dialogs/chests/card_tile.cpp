/*
 * Builds the small card from kit widgets and hands each part to its CardItemView. BuildCardTile
 * fills any object at the fixed tile size; CardTile wraps that in a slot and scales the result to
 * the space given.
 */
#include "scenes/dialogs/chests/card_tile.h"

#include "scenes/kit/kit.h"
#include "views/dialogs/chests/card_item_view.h"

namespace lw {

using namespace kit;
using namespace theme;

CardItemView& CardTile(Object& parent, std::string name, const Place& place) {
  Object& slot = Box(parent, std::move(name), place);
  Object& tile = slot.AddChild("card");
  BuildCardTile(tile);
  const Vec2 room = slot.size() / kCardTileSize;
  // The smaller ratio keeps the proportions: a slot of 280 by 255 gives 2 and 1.5, so the tile is
  // scaled by 1.5.
  tile.SetScale(std::min(room.x, room.y));
  return *tile.Get<CardItemView>();
}

void BuildCardTile(Object& tile) {
  tile.SetSize(kCardTileSize);
  auto& view = tile.Add<CardItemView>();
  // Reaches past the tile on every side, by 62 on the last so that it also backs the button. Like
  // the button, it starts hidden.
  view.bgImg = Panel(tile, "bgImg", "chest/card_selected", Inset({-7, -7, -7, -kCardButtonRoom}))
                   .object()
                   .SetActive(false);

  view.qualityImg = Panel(tile, "qualityImg", {}, Inset());
  Tappable(*view.qualityImg).Calls(view, &CardItemView::Click);
  Object& face = view.qualityImg->object();
  view.cardImg = Picture(face, "cardImg", {}, Top(0, 10, 98, 112));
  view.lockImg = Panel(face, "lockImg", {}, Inset());

  // One box for these parts lets the view show or hide them together.
  Object& owned = Box(face, "unlockGO", Inset());
  view.unlockGO = owned;
  view.lv = Label(owned, "lv", Outlined(18, Align::Left), BottomLeft(12, 32, 62, 26));
  view.addition = Label(owned, "addition", Outlined(20, Align::Right, kGold), BottomRight(12, 32, 54, 26));
  const LabelledBarParts copies = LabelledBar(owned, "proImg", "count", 16, Bottom(0, 9, 120, 24));
  view.proImg = copies.fill;
  view.count = copies.text;
  view.use = Picture(owned, "use", "chest/card_in_use", TopLeft(-4, -4, 44, 44)).object();

  const LabelledButton use =
      TextButton(tile, "btn", Tint::Green, "", Bottom(0, 6 - kCardButtonRoom, 136, 54));
  view.btn = use.button.Calls(view, &CardItemView::UseClick);
  view.btnText = Named(use.label, "btnText");
  use.button.object().SetActive(false);
}

}  // namespace lw
