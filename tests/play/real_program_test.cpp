// The program as it is shipped: through the scripts beside this file, and in a real window.
#include <gtest/gtest.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "core/big_number.h"
#include "core/text_utils.h"
#include "data/state/manager_roster.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/files.h"
#include "play/robustness/saved_state.h"
#include "support/process.h"

namespace lw::test {
namespace {

// The answers to the script's `get` commands.
std::vector<nlohmann::json> Play(const std::string& script, const std::string& scene) {
  const Process::Outcome outcome = Process({LODEWORKS_PROGRAM, "--script", "scripts/" + script, "--scene",
                                            scene, "--seed", "1", "--now", "2026-01-15T12:00:00"})
                                       .Finish();
  EXPECT_EQ(outcome.exitCode, 0) << outcome.out;
  EXPECT_EQ(outcome.err, "");
  std::vector<nlohmann::json> values;
  for (const std::string_view line : SplitText(outcome.out, "\n")) {
    if (const auto answer = nlohmann::json::parse(line, nullptr, false); answer.contains("value"))
      values.push_back(answer["value"]);
  }
  return values;
}

TEST(RealProgram, PlaysTheMineFromAScript) {
  const auto coins = Play("mine.txt", std::string(kLaunchScene));
  ASSERT_EQ(coins.size(), 2U);
  const auto amount = [](const std::string& saved) { return BigNumber(saved).ToDouble(); };
  EXPECT_GT(amount(coins[1]), amount(coins[0]) + 100) << "the managers worked during the hour away";
}

TEST(RealProgram, PlaysTheShelterFromAScript) {
  EXPECT_EQ(Play("shelter.txt", "Shelter"), (std::vector<nlohmann::json>{900, 1000}));
}

class RealWindow : public testing::Test {
 protected:
  Process Launch() const {
    // The graphics drivers leak by themselves.
    return Process({"env", "-u", "WAYLAND_DISPLAY", display, "SDL_AUDIODRIVER=dummy",
                    "ASAN_OPTIONS=detect_leaks=0", LODEWORKS_PROGRAM, "--verbose", "--data-dir",
                    folder.Path(), "--now", "2026-01-15T12:00:00"});
  }

  void Click(Vec2 point) const {
    const Vec2 pixel = Vec2(point.x, kScreenSize.y - point.y) * (kWindowHeight / kScreenSize.y);
    const std::string command = fmt::format(
        "xdotool search --name '^Lodeworks$' mousemove --window %1 {:.0f} {:.0f} click 1", pixel.x, pixel.y);
    const Process::Outcome outcome = Process({"env", display, "sh", "-c", command}).Finish();
    EXPECT_EQ(outcome.exitCode, 0) << outcome.err;
  }

  // What the window takes of this screen.
  static constexpr float kWindowHeight = 720;
  Process server{{"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x800x24"}};
  const std::string display = "DISPLAY=:" + server.ReadLine();
  const TemporaryFolder folder;
};

TEST_F(RealWindow, KeepsWhatWasClickedOverASignalAndASecondStart) {
  std::map<std::string, Vec2> places;
  {
    GameDriver game;
    Prefs().SetInt("player_guide", 1);
    Prefs().SetInt("Player_Sign_Reward_Flag", 1);
    game.Start();
    for (const ScreenItem& item : game.Screen()) {
      if (item.tap) places[item.object->name()] = *item.tap;
    }
    ZGameDataMgr::Managers(EManagerType::Shaft).PlusHireCount(MineType::Gold);  // The first task.
    game.Quit();
    SavedState::Read(DataDir()).Write(folder.Path());
  }

  // The first start claims the task's 100 coins, and the second must still have them.
  for (const bool claim : {true, false}) {
    Process game = Launch();
    game.AwaitOnStderr("Loaded the scene Mine1");
    if (claim) Click(places.at("taskBar"));
    // Clicks are handled in order, and this one leaves a line in the log.
    Click(places.at("managerBtn"));
    game.AwaitOnStderr("Tapped the manager");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait().exitCode, 0);
    EXPECT_EQ(Preferences(folder.Path() / "save.db").GetString("Player_Game_Coin"), "1.1===2");
  }
}

}  // namespace
}  // namespace lw::test
