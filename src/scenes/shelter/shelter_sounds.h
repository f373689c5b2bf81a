// The shelter's clips, and the music with which its scene begins.
#pragma once

#include "engine/scene/object.h"

namespace lw::shelter {

void BuildShelterSounds(Object& object);

}  // namespace lw::shelter
