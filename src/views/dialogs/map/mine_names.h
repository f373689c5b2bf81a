// How a mine is named and pictured in the windows, and the way to it.
#pragma once

#include <string>

#include "data/mine_type.h"

namespace lw {

[[nodiscard]] std::string MineName(MineType mine);
[[nodiscard]] std::string MineIconPath(MineType mine);
[[nodiscard]] std::string IslandPath(MineType mine);
// Loads the mine's scene before the next frame, also when it is the one shown.
void TravelTo(MineType mine);

}  // namespace lw
