/*
 * Credits the wallet first and without condition, then shows the toast and the effect only if
 * there is a view manager, so a reward paid without one still counts.
 */
#include "views/dialogs/rewards/payout.h"

#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "views/view_manager.h"

namespace lw {

void PayCoins(const BigNumber& coins, const TextArg& shown) {
  ZGameDataMgr::_warehouseDataMgr().PlusGameCoin(coins);
  if (const auto views = ViewBase::viewManager()) {
    views->ShowPrompt(Localize("GetGameCoin", shown));
    views->ShowGoldEffect();
  }
}

void PayDiamonds(int count, const TextArg& shown) {
  ZGameDataMgr::_warehouseDataMgr().PlusGameMoney(count);
  if (const auto views = ViewBase::viewManager()) {
    views->ShowPrompt(Localize("GetGameMoney", shown));
    views->ShowDiamondEffect();
  }
}

}  // namespace lw
