// What the tests of the wheel, the achievements, the tasks and the sign-in share.
#pragma once

#include "sdk/local/stand_ins.h"
#include "station_fixture.h"

namespace lw::test {

class RewardsFixture : public StationFixture {
 protected:
  static int Diamonds() { return Wallet().gameMoney(); }
  static void SetDiamonds(int count) {
    Wallet().MinusGameMoney(Diamonds());
    Wallet().PlusGameMoney(count);
  }
  // As an ad service does that reports one video twice.
  static void RepeatAdReward() { sdk::Local().mediation.rewardGranted(); }

  void RestartWith(std::string_view key, std::string_view saved) {
    game.Reopen();
    UserDefault::getInstance().setStringForKey(key, saved);
    Launch();
  }
};

}  // namespace lw::test
