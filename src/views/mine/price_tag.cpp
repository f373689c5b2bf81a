/*
 * Answers whether the wallet covers a coin price, and writes such a price into a text, in red
 * while the coins don't suffice.
 */
#include "views/mine/price_tag.h"

#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/text.h"

namespace lw {

bool HasCoinsFor(const BigNumber& price) {
  return ZGameDataMgr::_warehouseDataMgr().gameCoin().IsBiggerThan(price);
}

void ShowCoinPrice(Text& text, const BigNumber& price) {
  constexpr Color kRed{1, 0, 0, 1};
  text.SetText(price.ToString());
  text.color = HasCoinsFor(price) ? Color() : kRed;
}

}  // namespace lw
