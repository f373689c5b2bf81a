// The mining game's tables and state on a test platform, without any scene.
#pragma once

#include "data/local_game_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "support/test_platform.h"

namespace lw::test {

class TestGameData {
 public:
  explicit TestGameData(const TestOptions& options = {}) : platform_(options) { Load(); }

  // Saves, lets `secondsAway` pass, and starts again.
  void Restart(double secondsAway = 0) {
    ZGameDataMgr::SaveData();
    Clock().Advance(secondsAway);
    Reload();
  }

  // Starts again without saving the state: from what the test has put into `Prefs()` and `Assets()`.
  void Reload() {
    Prefs().Flush();
    platform_.Restart();
    Load();
  }

  // Runs the one-second tick that many times, and moves the clock along.
  void Tick(int seconds = 1) {
    for (int second = 0; second < seconds; ++second) {
      Clock().Advance(1);
      ZGameDataMgr::UpdateSec();
    }
  }

 private:
  static void Load() {
    LocalGameDataMgr::InitData();
    ZGameDataMgr::InitData();
  }

  TestPlatform platform_;
};

}  // namespace lw::test
