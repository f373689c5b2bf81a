// The tiles of cards and chests that more than one window shows.
#pragma once

#include "scenes/kit/widgets.h"

namespace lw {

class CardItemView;

inline constexpr Vec2 kCardTileSize{140, 170};
// How far the button of a selected tile hangs below it.
inline constexpr float kCardButtonRoom = 62;
inline constexpr Vec2 kChestOfferSize{190, 250};

// A card tile, scaled to fit its place. Give the view its `cardInfo` and its `action`.
CardItemView& CardTile(Object& parent, std::string name, const kit::Place& place);
// Templates: a `CardItemView` of `kCardTileSize`, and a `ChestShopItemView` of `kChestOfferSize`.
void BuildCardTile(Object& tile);
void BuildChestOffer(Object& tile);

// The bar "proImg" that counts a card's spare copies, and the text on it.
struct CopiesBarParts {
  Image& fill;
  Text& text;
};
CopiesBarParts CopiesBar(Object& parent, std::string textName, const kit::Place& place);

}  // namespace lw
