/*
 * Adds one fixed sum to the game coins through the warehouse data.
 */
#include "views/leftovers/add_coin.h"

#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {

void AddCoin::AddGameCoin() { ZGameDataMgr::_warehouseDataMgr().PlusGameCoin(BigNumber(1e10, 22)); }

}  // namespace lw
