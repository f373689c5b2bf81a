// The words and pictures by which dialogs present a station or a manager.
#pragma once

#include <string>
#include <string_view>

#include "data/station_types.h"

namespace lw {

class ManagerItem;
class Station;

// 1 for the topmost shaft.
[[nodiscard]] int ShaftNumber(const Station& shaft);
// "Shaft 2, Level 27"
[[nodiscard]] std::string StationTitle(const Station& station);

// "2x extra mining speed", "-25% upgrade cost"
[[nodiscard]] std::string SkillText(const ManagerItem& manager);
[[nodiscard]] std::string_view SkillIcon(EManagerBufKind skill);
[[nodiscard]] std::string DurationText(int seconds);

}  // namespace lw
