// The player's coins and diamonds, as the views spend and award them.
#pragma once

#include "core/localize.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {

[[nodiscard]] inline WarehouseDataMgr& Wallet() { return ZGameDataMgr::_warehouseDataMgr(); }

// Tells the player when the diamonds are short.
[[nodiscard]] bool CheckDiamonds(int price);

// Each puts a reward into the wallet and celebrates it with a toast and a flight to the top bar. `shown` is
// the amount as the toast words it.
void PayCoins(const BigNumber& coins, const TextArg& shown);
void PayDiamonds(int count, const TextArg& shown);
inline void PayDiamonds(int count) { PayDiamonds(count, count); }

}  // namespace lw
