/*
 * Compares a price with the coins in the wallet and colours its text by the answer, as of the
 * moment of the call.
 */
#include "views/price_tag.h"

#include "engine/ui/text.h"
#include "views/wallet.h"

namespace lw {

bool HasCoinsFor(const BigNumber& price) { return Wallet().gameCoin().IsBiggerThan(price); }

void ShowCoinPrice(Text& text, const BigNumber& price) {
  constexpr Color kRed{1, 0, 0, 1};
  text.SetText(price.ToString());
  text.color = HasCoinsFor(price) ? Color() : kRed;
}

}  // namespace lw
