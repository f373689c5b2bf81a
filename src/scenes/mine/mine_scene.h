// The scene of one mine.
#pragma once

#include "scenes/main/main_scene.h"

namespace lw {

void BuildMine(Scene& scene, MainScene& main, MineType mine);

}  // namespace lw
