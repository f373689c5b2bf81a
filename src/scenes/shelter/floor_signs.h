// Everything on a floor that tells the player how it stands and what to do about it.
#pragma once

#include "shelter/world/floor.h"

namespace lw::shelter {

// The plates on the beam and the indicator of each state, as children of `art`.
void AddSigns(Floor& floor, Object& art, FloorCate cate);

}  // namespace lw::shelter
