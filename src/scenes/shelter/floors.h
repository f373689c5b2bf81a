// The templates of the bunker: a floor of each kind, and the elevator's cabin.
#pragma once

#include "engine/scene/object.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

// The radio tower is the station on the surface.
void BuildFloor(Object& object, FloorCate cate);
void BuildCabin(Object& object);

}  // namespace lw::shelter
