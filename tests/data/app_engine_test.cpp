// From the launch scene to the quit, on a running engine.
#include <gmock/gmock.h>

#include "core/errors.h"
#include "data/app_engine.h"
#include "data/load_launch_interstital_ad.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "support/test_engine.h"

namespace lw {
namespace {

// Notes the time of leaving, as the view of a mine does.
class Leaver : public Component {
  void OnPause() override { ZGameDataMgr::SaveLogoutTime(MineType::Gold); }
  void OnDisable() override { ZGameDataMgr::SaveLogoutTime(MineType::Gold); }
};

class Lifecycle : public testing::Test {
 protected:
  // Registers a scene for every mine before the launch component runs, because that component
  // picks one of them to open. Two frames are enough to get there.
  void Launch() {
    engine.stage().RegisterScene("Main", [](Scene&) {});
    for (const MineType mine : kAllMines) {
      engine.stage().RegisterScene(MineSceneName(mine),
                                   [](Scene& scene) { scene.AddRoot("mine").Add<Leaver>(); });
    }
    engine.AddRoot().Add<LoadLaunchInterstitalAd>();
    engine.Step(2);
  }

  test::TestEngine engine;
};

TEST_F(Lifecycle, OpensTheLastMineOrElseTheFirst) {
  // The unlock string lists mines 1 and 3. A stored 3 is therefore opened, while 2, 0 and 6 are
  // not unlocked and lead to the first mine.
  for (const auto& [stored, scene] : {std::pair{3, "Mine3"}, {2, "Mine1"}, {0, "Mine1"}, {6, "Mine1"}}) {
    // Restarting comes before the preferences are written, since it would drop values that were
    // not flushed.
    engine.Restart();
    Prefs().SetString("player_mine_unlock_info", "1===True===3===True");
    Prefs().SetInt("cur_mine_scene", stored);
    Launch();
    EXPECT_EQ(engine.stage().sceneName(), scene) << stored;
    engine.Quit();
  }
}

TEST_F(Lifecycle, TicksOnceASecondHoweverOftenItIsStarted) {
  Launch();
  // A second start must not add a second ticker, or 20.5 seconds would take 40 off the time left.
  // The extra half second keeps the count away from the edge of a tick.
  AppEngine::Instance()->StartGameLogic();
  const auto manager = ZGameDataMgr::_elevatorDataMgr().AddNewHireManager(MineType::Gold, true, 0);
  manager->Effective();
  engine.Wait(20.5);
  EXPECT_EQ(manager->_timeLeftSec, manager->_effectTimeSec - 20);
}

TEST_F(Lifecycle, ASaveIsOneFlush) {
  Launch();
  // Compared as a difference, because the launch may have flushed already.
  const int flushes = Prefs().FlushCount();
  ZGameDataMgr::SaveData();
  EXPECT_EQ(Prefs().FlushCount(), flushes + 1);
}

TEST_F(Lifecycle, AQuitWhilePausedKeepsTheTimeOfThePause) {
  Launch();
  ZGameDataMgr::_warehouseDataMgr().PlusGameMoney(5);
  engine.Pause();
  // The wallet held 100 before the 5 were added, and the pause alone has to save the sum.
  EXPECT_EQ(Prefs().GetInt("Player_Game_Money"), 105);
  // The quit comes an hour into the pause. Had it written the times again, both would read
  // 13:00:00, although Leaver asks for a save when it is disabled too.
  Clock().Advance(3600);
  engine.Quit();
  engine.Restart();
  EXPECT_EQ(Prefs().GetString("Player_Logout_Time"), "2026-01-15 12:00:00");
  EXPECT_EQ(Prefs().GetString("Player_Logout_Time1"), "2026-01-15 12:00:00");
}

TEST_F(Lifecycle, AResumeLetsBarriersCatchUpAndTimeGoOn) {
  Launch();
  const auto barrier = [] { return ZGameDataMgr::_barrierMgr().GetBarrierInfo(MineType::Gold); };
  barrier()->ChangeState(BarrierStatus::Unlocking);
  const int seconds = barrier()->timeSecond;
  engine.Pause();
  Clock().Advance(30);
  engine.Resume();
  EXPECT_EQ(barrier()->timeSecond, seconds - 30);
  // After the resume, times are written again, so the quit records 12:00:30 and not the moment of
  // the pause.
  engine.Quit();
  EXPECT_EQ(Prefs().GetString("Player_Logout_Time"), "2026-01-15 12:00:30");
}

TEST_F(Lifecycle, ABrokenTableLeavesTheSaveUntouched) {
  // The start fails on the hidden table, and the pause and quit that follow must write nothing, as
  // half-loaded state would otherwise replace the player's save.
  Assets().Hide("Config/warehouseOverseer.csv");
  EXPECT_THROW(AppEngine::Instance()->StartGameLogic(), ConfigError);
  engine.Pause();
  engine.Quit();
  EXPECT_THAT(Prefs().All(), testing::IsEmpty());
}

}  // namespace
}  // namespace lw
