// The five mines. A mine's number keys its rows in the tables and the save, and names its scene.
#pragma once

#include <array>
#include <string>

#include "core/numbered.h"

namespace lw {

enum class MineType { None, Gold, Diamond, Ruby, Sapphire, Crystal };

inline constexpr std::array kAllMines = {MineType::Gold, MineType::Diamond, MineType::Ruby,
                                         MineType::Sapphire, MineType::Crystal};

[[nodiscard]] constexpr bool IsMine(MineType type) {
  return type >= kAllMines.front() && type <= kAllMines.back();
}

[[nodiscard]] inline std::string MineSceneName(MineType type) { return Numbered("Mine", type); }

}  // namespace lw
