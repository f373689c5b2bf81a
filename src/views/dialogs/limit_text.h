// The line on an offer of the shop that tells how much of its purchase limit is used up.
#pragma once

#include "data/config/limit_type.h"

namespace lw {

class Text;

// An offer without a limit hides the line.
void ShowLimit(Text& line, PurchaseLimit limit, int boughtToday, int boughtEver);

}  // namespace lw
