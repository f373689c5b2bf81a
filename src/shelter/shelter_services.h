// The unseen objects that a shelter scene begins with.
#pragma once

#include "engine/scene/object.h"

namespace lw::shelter {

class ApplicationManager;

// Adds the event bus, the pool manager, the save manager, the sprite index, the sound player, the language
// front, the buff manager and the hub, with its configuration read. They must come first in the scene: other
// components reach them while they are created. Throws a `ConfigError` for a bad data file.
ApplicationManager& AddShelterServices(Object& parent);

}  // namespace lw::shelter
