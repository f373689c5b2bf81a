// The model of a survivor: its figure and animator, what a tap hits, and the level-up arrow.
#pragma once

#include <string>

#include "engine/scene/object.h"

namespace lw::shelter {

void BuildSurvivor(Object& model, const std::string& figure);
// A button above the survivor's head, which also counts those who wait for work.
Object& AddQueueSign(Object& model, int waiting);

}  // namespace lw::shelter
