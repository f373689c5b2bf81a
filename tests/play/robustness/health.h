// What must hold at every moment of a game, whatever the player has done. A breach throws.
#pragma once

#include <string_view>
#include <vector>

#include "play/robustness/subject.h"

namespace lw::test {

// Every text fits and is filled in, and everything has a finite place.
void CheckScreen(const std::vector<ScreenItem>& screen);
// None is negative, infinite or not a number.
void CheckAmounts(const Amounts& amounts);
void CheckNothingLost(const Amounts& before, const Amounts& after);
// The log tells of nothing missing, damaged or misused since the last call, unless it names `excused`.
void CheckLog(std::string_view excused = {});

}  // namespace lw::test
