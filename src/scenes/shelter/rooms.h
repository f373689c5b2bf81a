// What tells the underground rooms apart: their furniture, and what moves in them.
#pragma once

#include "engine/scene/object.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

// Both take an object in the canvas units of a floor.
void AddRoom(Object& art, FloorCate cate);
// What moves only while somebody works there.
void AddSignsOfWork(Object& work, FloorCate cate);

}  // namespace lw::shelter
