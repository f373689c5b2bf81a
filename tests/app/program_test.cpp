/*
 * Runs the showcase program as a child process and judges it by its exit code, its two output
 * streams and the save it leaves behind. The tests feed commands to its standard input or a script
 * file, let it end, and then open the save with `SavedTaps`. Runs within a test share one data
 * folder, so the expected counts build up from one run to the next.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/process.h"
#include "support/showcase.h"

namespace lw {
namespace {

namespace fs = std::filesystem;
using test::Process;
using testing::HasSubstr;
using Words = std::vector<std::string>;

class ProgramTest : public testing::Test {
 protected:
  // With no display, and its default data folder inside the test's own.
  Words Command(const Words& flags) const {
    Words words{"env",
                "-u",
                "DISPLAY",
                "-u",
                "WAYLAND_DISPLAY",
                "XDG_DATA_HOME=" + folder_.Path().string(),
                test::kShowcaseProgram};
    words.insert(words.end(), flags.begin(), flags.end());
    return words;
  }

  Words Scripted() const { return Command({"--script", "-", "--data-dir", data_}); }
  int SavedTaps() const { return Preferences(data_ / "save.db").GetInt("taps", -1); }

  static void ExpectRefusal(const Process::Outcome& outcome, const std::string& reason) {
    EXPECT_EQ(outcome.exitCode, 1) << reason;
    EXPECT_THAT(outcome.err, HasSubstr(reason));
    // A refusal is a single line, so a second report of the same error would fail here too.
    EXPECT_EQ(std::ranges::count(outcome.err, '\n'), 1) << outcome.err;
  }

  TemporaryFolder folder_;
  // Also where the program's default folder falls, as XDG_DATA_HOME is the parent; a run without
  // `--data-dir` that saved there anyway would create it.
  const fs::path data_ = folder_.Path() / "lodeworks";
};

TEST_F(ProgramTest, TheEndOfTheInputQuitsAndAFailedCommandShowsInTheExitCode) {
  // The last command has no newline and still has to run.
  const auto good = Process(Scripted()).Finish("start\ntap btnCount");
  EXPECT_EQ(good.exitCode, 0);
  EXPECT_EQ(good.out, "{\"ok\":true}\n{\"ok\":true}\n");
  EXPECT_EQ(good.err, "");

  // The unknown command sets the exit code but does not stop the script: the tap after it raises
  // the saved 1 to 2.
  EXPECT_EQ(Process(Scripted()).Finish("start\njump\ntap btnCount\nquit\n").exitCode, 1);
  EXPECT_EQ(SavedTaps(), 2);
}

TEST_F(ProgramTest, AScriptLeavesThePlayersOwnFolderAlone) {
  const fs::path script = folder_.Path() / "script";
  ReplaceFile(script, "start\ntap btnCount\n");
  EXPECT_EQ(
      Process(Command({"--script", script, "--seed", "7", "--now", "2026-01-31T12:00:00"})).Finish().exitCode,
      0);
  EXPECT_THAT(Process(Command({"--help"})).Finish().out, HasSubstr("--data-dir"));
  EXPECT_THAT(Process(Command({"--version"})).Finish().out, testing::MatchesRegex("lodeworks [0-9.]+\n"));
  EXPECT_FALSE(fs::exists(data_));
}

TEST_F(ProgramTest, ABadStartIsOneLineAndLeavesTheSaveUntouched) {
  Process(Scripted()).Finish("set taps int 5");
  const auto save = ReadFile(data_ / "save.db").value();
  const fs::path settings = folder_.Path() / "own.json";
  ReplaceFile(settings, "{");
  ReplaceFile(folder_.Path() / "settings.json", "{}");

  // Empty flags are refused too: with no display there is no window to open, which leaves only
  // `--script`.
  const std::pair<Words, std::string> kCases[] = {{{"--fly"}, "--fly"},
                                                  {{"--seed", "many"}, "--seed"},
                                                  {{"--now", "noon"}, "noon"},
                                                  {{"--scene", "Moon"}, "\"Moon\""},
                                                  {{"--settings", "absent.json"}, "absent.json"},
                                                  {{"--settings", settings}, "own.json"},
                                                  {{"--resources", "nowhere"}, "nowhere"},
                                                  {{"--resources", folder_.Path()}, "Config"},
                                                  {{"--script", "absent.txt"}, "absent.txt"},
                                                  {{"--data-dir", settings}, "own.json"},
                                                  {{}, "--script"}};
  for (const auto& [flags, reason] : kCases) {
    ExpectRefusal(Process(Command(flags)).Finish(), reason);
    EXPECT_TRUE(ReadFile(data_ / "save.db") == save) << reason;
  }
}

TEST_F(ProgramTest, ASecondInstanceIsRefusedUntilTheFirstHasEnded) {
  Process first(Scripted());
  first.Write("start\n");
  // The answer to `start` proves that the first instance is up before the second one tries.
  first.ReadLine();
  ExpectRefusal(Process(Scripted()).Finish(), "already running");

  // SIGKILL leaves the program no chance to clean up, so whatever marks the folder as taken has to
  // go with the process.
  first.Signal(SIGKILL);
  first.Wait();
  EXPECT_EQ(Process(Scripted()).Finish().exitCode, 0);
}

TEST_F(ProgramTest, EveryQuitSignalSaves) {
  int taps = 0;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
    Process game(Scripted());
    game.Write("start\ntap btnCount\n");
    // Waits for both answers, so that the signal cannot overtake the tap.
    game.ReadLine();
    game.ReadLine();
    game.Signal(signal);
    EXPECT_EQ(game.Wait().exitCode, 0);
    EXPECT_EQ(SavedTaps(), ++taps);
  }
}

TEST_F(ProgramTest, AnExceptionIsReportedAndCostsNoProgress) {
  // Two waits follow the fault, yet the exception has to be reported once.
  ExpectRefusal(Process(Scripted()).Finish("start\ntap btnCount\nset fault string playing\nwait 1\nwait 1\n"),
                "while playing");
  EXPECT_EQ(SavedTaps(), 1);

  ExpectRefusal(Process(Scripted()).Finish("set fault string quitting\nstart\ntap btnCount\n"),
                "while quitting");
  EXPECT_EQ(SavedTaps(), 2);

  // Here the count is not loaded yet, and the quit handler would save a 0.
  ExpectRefusal(Process(Scripted()).Finish("set fault string loading\nstart\n"), "while loading");
  EXPECT_EQ(SavedTaps(), 2);
}

TEST_F(ProgramTest, ProgressThatCannotBeSavedIsAFailure) {
  Process(Scripted()).Finish("set taps int 5");
  Words command = Scripted();
  // Goes in front of `env` so that the program inherits the limit. No regular file can then be
  // written, so the save fails while the answers still come out.
  command.insert(command.begin(), {"prlimit", "--fsize=0"});
  const auto outcome = Process(command).Finish("start\ntap btnCount\npause\n");
  ExpectRefusal(outcome, "cannot save progress");
  EXPECT_THAT(outcome.out, HasSubstr("could not be saved"));
  // The tap had made it 6 in memory; the failed save must leave the old 5 in place.
  EXPECT_EQ(SavedTaps(), 5);
}

}  // namespace
}  // namespace lw
