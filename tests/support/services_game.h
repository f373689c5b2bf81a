// The real game, started past the tutorial, for the tests of ads and purchases.
#pragma once

#include <gmock/gmock.h>

#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "sdk/local/stand_ins.h"
#include "services/tavo_ad_manager.h"
#include "support/services.h"

namespace lw::test {

class ServicesGame : public testing::Test {
 protected:
  ServicesGame() {
    Prefs().SetInt("player_guide", 1);
    game.Start();
    game.Wait(1);
  }

  static TavoAdManager& Manager() { return *TavoAdManager::instance(); }
  static int Diamonds() { return ZGameDataMgr::_warehouseDataMgr().gameMoney(); }

  GameDriver game;
};

}  // namespace lw::test
