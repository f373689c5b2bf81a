#include "views/wallet.h"

#include "views/view_manager.h"

namespace lw {

bool CheckDiamonds(int price) {
  const bool enough = Wallet().gameMoney() >= price;
  if (!enough) ViewBase::viewManager()->ShowPrompt(Localize("NoEnoughMoney"));
  return enough;
}

// A spin that a quit cuts short is paid when the window manager may be gone already.
void PayCoins(const BigNumber& coins, const TextArg& shown) {
  Wallet().PlusGameCoin(coins);
  if (const auto views = ViewBase::viewManager()) {
    views->ShowPrompt(Localize("GetGameCoin", shown));
    views->ShowGoldEffect();
  }
}

void PayDiamonds(int count, const TextArg& shown) {
  Wallet().PlusGameMoney(count);
  if (const auto views = ViewBase::viewManager()) {
    views->ShowPrompt(Localize("GetGameMoney", shown));
    views->ShowDiamondEffect();
  }
}

}  // namespace lw
