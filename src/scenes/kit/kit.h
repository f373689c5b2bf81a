// The whole widget kit, for builders. They usually open with `using namespace kit;` and `using namespace
// theme;`.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/kit/buttons.h"
#include "scenes/kit/dialog.h"
#include "scenes/kit/motion.h"
#include "scenes/kit/scrolling.h"
#include "scenes/kit/widgets.h"
