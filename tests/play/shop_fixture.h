// A game past its tutorial, with short ways through the shops.
#pragma once

#include "data/state/boost_mgr.h"
#include "station_fixture.h"

namespace lw::test {

class ShopFixture : public StationFixture {
 protected:
  static BoostMgr& Boosts() { return ZGameDataMgr::_boostMgr(); }
  static int Diamonds() { return Wallet().gameMoney(); }
  static void SetDiamonds(int diamonds) {
    Wallet().MinusGameMoney(Diamonds());
    Wallet().PlusGameMoney(diamonds);
  }

  // Scrolls to it first.
  void Pick(const std::string& name) {
    game.ScrollTo(name);
    Press(name);
  }
  // Leaves the shop open, as it must be before.
  void BuyBoost(int id, int times = 1) {
    Pick("boost" + std::to_string(id) + "/btnBuy");
    for (int bought = 0; bought < times; ++bought) Press("confirmBtn");
    Press("confirmWin/btnClose");
  }
};

}  // namespace lw::test
