// The short swell with which a counter or a button answers when something happens to it.
#pragma once

#include "engine/scene/object.h"

namespace lw {

// Grows to 1.2 in `seconds` and shrinks back. A punch that is under way is finished first.
void Punch(Object& target, float seconds = 0.2F);

}  // namespace lw
