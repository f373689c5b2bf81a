// The pieces that the shops and the boost windows share.
#pragma once

#include "scenes/kit/widgets.h"

namespace lw {

// The paper of the largest dialog, less a hair: three tiles and their gaps.
inline constexpr float kShelfWidth = 594;
inline constexpr float kTileWidth = 190;
inline constexpr float kAwningHeight = 64;

// A striped roof across the top of a dialog. Add it after what scrolls beneath it.
void Awning(Object& body, std::string_view picture);
// Slowly turning light, for behind something precious.
void Rays(Object& parent, Color color, const kit::Place& place);
// The lower end of a tile that is tapped as a whole. It only looks like a button.
Object& PriceTag(Object& tile, std::string name, theme::Tint tint);

}  // namespace lw
