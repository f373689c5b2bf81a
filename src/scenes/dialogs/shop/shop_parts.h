// The pieces that the shop and the diamond store share.
#pragma once

#include "scenes/kit/buttons.h"

namespace lw {

// The paper of the largest dialog, less a hair: three tiles and their gaps.
inline constexpr float kShelfWidth = 594;
inline constexpr float kTileWidth = 190;
inline constexpr float kAwningHeight = 64;

// A striped roof across the top of a dialog. Add it after what scrolls beneath it.
void Awning(Object& body, std::string_view picture);
// Makes the tile a card that is tapped as a whole.
Button& OfferCard(Object& tile, Vec2 size);
// The lower end of such a card.
Object& PriceTag(Object& tile, std::string name, theme::Tint tint);

}  // namespace lw
