// The small card, which the collection and the upgrade dialog both show.
#pragma once

#include "scenes/kit/widgets.h"

namespace lw {

class CardItemView;

inline constexpr Vec2 kCardTileSize{140, 170};
// How far the button of a selected tile hangs below it.
inline constexpr float kCardButtonRoom = 62;

// A card tile, scaled to fit its place. Give the view its `cardInfo` and its `action`.
CardItemView& CardTile(Object& parent, std::string name, const kit::Place& place);
// The template of a `CardItemView`, of `kCardTileSize`.
void BuildCardTile(Object& tile);

}  // namespace lw
