// Puts a reward into the wallet and celebrates it with a toast and a flight to the top bar.
#pragma once

#include "core/localize.h"

namespace lw {

// `shown` is the amount as the toast words it.
void PayCoins(const BigNumber& coins, const TextArg& shown);
void PayDiamonds(int count, const TextArg& shown);
inline void PayDiamonds(int count) { PayDiamonds(count, count); }

}  // namespace lw
