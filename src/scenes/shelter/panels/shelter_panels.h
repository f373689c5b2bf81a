// Everything of the shelter that lies over its world: the two bars, the panels, the harvest's flights and the
// message box, each with its pools.
#pragma once

#include "engine/scene/object.h"

namespace lw::shelter {

// What the bars cover of the screen.
inline constexpr float kResourceBarHeight = 150;
inline constexpr float kButtonBarHeight = 116;

// `root` is an empty root of the scene, after the services. It is given the size of the screen and sorting
// orders from `theme::order::kHud` up.
void BuildShelterPanels(Object& root);

}  // namespace lw::shelter
