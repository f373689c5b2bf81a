// What tells the underground rooms apart: their furniture, and what moves in them.
#pragma once

#include "shelter/world/floor.h"

namespace lw::shelter {

// Both take an object in the canvas units of a floor.
// The floor's quality gives the concrete around it a colour, and every other quality turns the room round.
void AddRoom(Floor& floor, Object& art, FloorCate cate);
// What moves only while somebody works there.
void AddSignsOfWork(Floor& floor, Object& parent, FloorCate cate);

}  // namespace lw::shelter
