// A fixture for the keepers of the player's state: the shipped tables unless a test replaces one, and a game
// that can be left and started again.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/user_default.h"
#include "data/z_game_data_mgr.h"
#include "engine/scene/event.h"
#include "support/test_game_data.h"

#include "support/durations.h"

namespace lw::test {

class KeeperFixture : public testing::Test {
 protected:
  static void UseTable(const std::string& name, std::string text) {
    Assets().Override("Config/" + name + ".csv", std::move(text));
  }

  // Starts from the tables and the store as the test has left them.
  void Start() { game_.Reload(); }
  void Restart(double secondsAway = 0) { game_.Restart(secondsAway); }
  void Tick(int seconds = 1) { game_.Tick(seconds); }

  static UserDefault& Store() { return UserDefault::getInstance(); }

  // The text that a save writes under `key`.
  static std::string Saved(std::string_view key) {
    ZGameDataMgr::SaveData();
    return Store().getStringForKey(key);
  }

  // Notes `name` whenever the event is raised.
  template <class... Args>
  void Watch(Event<Args...>& event, const std::string& name) {
    subscriptions_.push_back(event.Subscribe([this, name] { raised_.push_back(name); }));
  }

  // What was noted since the last call.
  std::vector<std::string> Raised() { return std::exchange(raised_, {}); }

 private:
  TestGameData game_;
  std::vector<std::string> raised_;
  std::vector<Subscription> subscriptions_;
};

}  // namespace lw::test
