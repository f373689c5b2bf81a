#include "views/dialogs/map/mine_names.h"

#include "core/localize.h"
#include "engine/scene/stage.h"

namespace lw {

std::string MineName(MineType mine) { return Localize("MineName" + std::to_string(static_cast<int>(mine))); }

std::string MineIconPath(MineType mine) { return "Icon/icon_mine" + std::to_string(static_cast<int>(mine)); }

std::string IslandPath(MineType mine) { return "map/island" + std::to_string(static_cast<int>(mine)); }

void TravelTo(MineType mine) { Stage::Current().LoadScene(MineSceneName(mine)); }

}  // namespace lw
