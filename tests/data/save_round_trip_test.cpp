// The real program in script mode, started twice on one data folder.
#include <gmock/gmock.h>

#include <cstdlib>

#include "core/game_save_key.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"

namespace lw {
namespace {

// Each test gets its own folder, and all runs within one test share it. The save is thus the only
// thing handed from one run to the next.
class SaveRoundTrip : public testing::Test {
 protected:
  // Returns what the run has left in the save.
  Preferences::Values Run(const std::string& script) {
    const std::filesystem::path& dir = folder_.Path();
    ReplaceFile(dir / "script", script);
    // Language, seed and starting time are fixed, so that two runs differ only by their script and
    // by the save they find. The paths are quoted for the shell, and both output streams go to a
    // file.
    const std::string command = fmt::format(
        "{0} --script '{1}/script' --data-dir '{1}' --lang en --seed 1 --now 2026-01-15T12:00:00 "
        ">'{1}/answers' 2>&1",
        LODEWORKS_PROGRAM, dir.string());
    // The program's own answers are added to a failure, since they were redirected and would not
    // be seen otherwise.
    EXPECT_EQ(std::system(command.c_str()), 0) << ReadFile(dir / "answers").value_or("");
    // This file must not appear, so a save that the program takes for damaged fails the test even
    // when the run exits with 0.
    EXPECT_FALSE(std::filesystem::exists(dir / "damaged-save.txt"));
    // The save is opened after the process has ended, so the values come from the disk and not
    // from anything the program held in memory.
    return Preferences(dir / "save.db").All();
  }

 private:
  // As a member it outlives each call of Run, which is what lets a second start find the first
  // one's save.
  TemporaryFolder folder_;
};

// What the hub's keepers write at every save.
using Key = GameSaveKey;
// Both tests go through this list: the first asks that a new game writes each key, the second that
// a restart leaves each value as it was. The logout time stays out of it because it has to change
// between runs.
constexpr const char* kStateKeys[] = {Key::_PLAYER_GAME_COIN,
                                      Key::_PLAYER_GAME_MONEY,
                                      Key::_PLAYER_SHAFT_KEY,
                                      Key::_PLAYER_ELEVATOR_KEY,
                                      Key::_PLAYER_WAREHOUSE_KEY,
                                      Key::_PLAYER_SHAFT_MANAGER_KEY,
                                      Key::_PLAYER_Elevator_MANAGER_KEY,
                                      Key::_PLAYER_Warehouse_MANAGER_KEY,
                                      Key::_HIRE_SHAFT_MANAGER_COUNT,
                                      Key::_HIRE_ELEVATOR_MANAGER_COUNT,
                                      Key::_HIRE_WAREHOUSE_MANAGER_COUNT,
                                      Key::_PLAYER_MINE_UNLOCK_INFO,
                                      Key::_PLAYER_MINE_PRESTIGE_INFO,
                                      Key::_PLAYER_LOGIN_TIME,
                                      Key::_PLAYER_SIGN_REWARD,
                                      Key::_PLAYER_SIGN_REWARD_FLAG,
                                      Key::_PLAYER_BOOSTS_KEY,
                                      Key::_PLAYER_BOOST_USING_KEY,
                                      Key::_PLAYER_BOOST_BUY_KEY,
                                      Key::_PLAYER_AD_BOOST_KEY,
                                      Key::_ACHIEVEMENT_INFO,
                                      Key::_BARRIER_INFO,
                                      Key::_PLAYER_SKILLPOINT_SALEINFO_KEY,
                                      Key::_PLAYER_SKILLPOINT_INFO_KEY,
                                      Key::_PLAYER_SKILLLEVEL_INFO_KEY,
                                      Key::_PLAYER_CHEST_BUY_KEY,
                                      Key::_PLAYER_CHESTS_KEY,
                                      Key::_PLAYER_CARDS_KEY,
                                      Key::_PLAYER_CARDS_USING_KEY,
                                      Key::_PLAYER_CURRENT_TASK_INFO};

// Starting and quitting at once is enough to write the whole state, even the parts the player
// never touched.
TEST_F(SaveRoundTrip, ANewGameWritesEveryKey) {
  const Preferences::Values saved = Run("start\nquit\n");
  for (const char* key : kStateKeys) EXPECT_TRUE(saved.contains(key)) << key;
  EXPECT_TRUE(saved.contains(Key::_PLAYER_LOGOUT_TIME));
  // A number of coins is stored as a figure and its unit, so this is 1 in the second unit, a
  // thousand coins. Money is a plain integer.
  EXPECT_EQ(saved.at(Key::_PLAYER_GAME_COIN), Preferences::Value("1===2"));
  EXPECT_EQ(saved.at(Key::_PLAYER_GAME_MONEY), Preferences::Value(100));
}

TEST_F(SaveRoundTrip, AGameTicksAndASecondStartRestoresItAll) {
  // No manager is assigned in the mine that is shown, so no ore moves.
  const std::map<std::string, std::string> standing = {
      {Key::_PLAYER_GAME_COIN, "123.456789012345===7"},
      {Key::_PLAYER_SHAFT_KEY,
       "1===100000===40===2.5===3===1===100001===12===0===1===2===100000===3===7===1"},
      {Key::_PLAYER_ELEVATOR_KEY, "1===90===0===1===4===2===2===8===0===1===0===1"},
      {Key::_PLAYER_WAREHOUSE_KEY, "1===70===0===1===2===9===0===1"},
      {Key::_PLAYER_Warehouse_MANAGER_KEY, "2===0===1===Kit Shale===180===0===0===300000===0"},
      {Key::_HIRE_WAREHOUSE_MANAGER_COUNT, "2===1"},
      {Key::_PLAYER_MINE_UNLOCK_INFO, "1===True===2===True"},
      {Key::_PLAYER_MINE_PRESTIGE_INFO, "2===3"},
      {Key::_PLAYER_BOOSTS_KEY, "500===2"},
      {Key::_PLAYER_SKILLLEVEL_INFO_KEY, "11===2"}};
  // The state is set before start, so the game loads it just as it would load an earlier save.
  // Money goes in as an integer and the records as strings, matching the types that are compared
  // later.
  std::string script = "set player_guide int 1\nset Player_Game_Money int 4321\n";
  for (const auto& [key, text] : standing) script += fmt::format("set {} string {}\n", key, text);
  // This record stands outside the table because the run changes it: the manager has 3 seconds
  // left to cool.
  script += "set Player_Shaft_Manager_Key string 2===3===0===Jo Flint===3===0===2===100000===1\n";

  // Waiting 4 seconds covers those 3 with one to spare, so the game really ticks between loading
  // and saving.
  const Preferences::Values first = Run(script + "start\nwait 4\nquit\n");
  // The records must come back character for character, down to the last digit of
  // 123.456789012345. A field lost, reordered or rounded on the way through the game shows up
  // here.
  for (const auto& [key, text] : standing) EXPECT_EQ(first.at(key), Preferences::Value(text)) << key;
  EXPECT_EQ(first.at(Key::_PLAYER_GAME_MONEY), Preferences::Value(4321));
  // The manager's last three seconds of cooling have run out.
  EXPECT_EQ(first.at(Key::_PLAYER_SHAFT_MANAGER_KEY),
            Preferences::Value("2===3===0===Jo Flint===60===0===0===100000===1"));

  // Both runs begin at the same fixed time and the first one waits for 4 seconds. Moving the clock
  // by 10 puts the second start after the first one's end, so that time does not seem to run
  // backwards.
  const Preferences::Values second = Run("clock 10\nstart\nquit\n");
  for (const char* key : kStateKeys) EXPECT_EQ(second.at(key), first.at(key)) << key;
  // A new logout time proves that the second run did write its save. Without this check, a run
  // that saved nothing would pass the comparison above.
  EXPECT_NE(second.at(Key::_PLAYER_LOGOUT_TIME), first.at(Key::_PLAYER_LOGOUT_TIME));
}

}  // namespace
}  // namespace lw
