/*
 * Derives a mine's name key and picture paths from its type through Numbered, and travels by
 * loading the scene that MineSceneName gives.
 */
#include "views/dialogs/map/mine_names.h"

#include "core/localize.h"
#include "core/numbered.h"
#include "engine/scene/stage.h"

namespace lw {

std::string MineName(MineType mine) { return Localize(Numbered("MineName", mine)); }

std::string MineIconPath(MineType mine) { return Numbered("Icon/icon_mine", mine); }

std::string IslandPath(MineType mine) { return Numbered("map/island", mine); }

void TravelTo(MineType mine) { Stage::Current().LoadScene(MineSceneName(mine)); }

}  // namespace lw
