// How long the game was closed or paused, for the countdowns that go on meanwhile.
#pragma once

#include <cstdint>

#include "core/game_save_key.h"
#include "data/state/save_date.h"

namespace lw {

// Whole seconds since the last save; 0 when there was none, or the clock has been set back.
[[nodiscard]] inline std::int64_t SecondsAway() {
  const double seconds = SecondsSince(GameSaveKey::_PLAYER_LOGOUT_TIME).value_or(0);
  return seconds > 0 ? static_cast<std::int64_t>(seconds) : 0;
}

}  // namespace lw
