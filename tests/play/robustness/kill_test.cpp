#include <gmock/gmock.h>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "play/robustness/long_run.h"
#include "play/robustness/saved_state.h"
#include "support/process.h"

namespace lw::test {
namespace {

namespace fs = std::filesystem;

// The real program, an hour after the save was made. Two runs that are told the same save the same.
Process Launch(const Subject& subject, const fs::path& folder) {
  // The leak checker cannot work in a process that is traced.
  return Process({"env", "ASAN_OPTIONS=detect_leaks=0", LODEWORKS_PROGRAM, "--script", "-", "--scene",
                  subject.scene, "--data-dir", folder, "--lang", "en", "--seed", "1", "--now",
                  "2026-01-15T13:00:00"});
}

class KillWhileSaving : public testing::TestWithParam<Subject> {
 protected:
  // Answers how many system calls the program got through after it was told to quit.
  int PlayAndQuit(const fs::path& folder, int killAtCall) {
    before.Write(folder);
    Process game = Launch(GetParam(), folder);
    game.Write("start\nwait 3\n");
    game.ReadLine();
    game.ReadLine();
    return game.FinishOrKill("quit\n", killAtCall);
  }

  // In a copy, because reading a store also repairs it, and that is left to the game.
  static SavedState Peek(const fs::path& folder) {
    const TemporaryFolder copy;
    fs::copy(folder, copy.Path());
    return SavedState::Read(copy.Path());
  }

  static void ExpectCleanStart(const Subject& subject, const fs::path& folder) {
    const Process::Outcome outcome = Launch(subject, folder).Finish("start\nwait 0.5\n");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.out;
    EXPECT_EQ(outcome.err, "");
    for (const fs::path& file : fs::directory_iterator(folder))
      EXPECT_THAT(file.filename().string(), testing::Not(testing::HasSubstr("damaged")));
  }

  const SavedState before = SavedState::Rich(GetParam());
};

TEST_P(KillWhileSaving, LeavesTheStoreAndEveryFileOldOrNewAndBothGamesStart) {
  const TemporaryFolder unharmed;
  const int calls = PlayAndQuit(unharmed.Path(), std::numeric_limits<int>::max());
  const SavedState after = SavedState::Read(unharmed.Path());
  ASSERT_NE(before.store, after.store);

  const int kills = FromEnvironment("LODEWORKS_KILLS", 8);
  int keptOld = 0;
  for (int kill = 0; kill < kills && !HasFailure(); ++kill) {
    const int call = (kill * calls + RunSeed() % calls) / kills;
    SCOPED_TRACE(fmt::format("killed at system call {} of {}", call, calls));
    const TemporaryFolder folder;
    PlayAndQuit(folder.Path(), call);

    SavedState left = Peek(folder.Path());
    keptOld += left.store == before.store;
    EXPECT_THAT(left.store, testing::AnyOf(before.store, after.store));
    for (const auto& [name, old] : before.files)
      EXPECT_THAT(left.files[name], testing::AnyOf(old, after.files.at(name))) << name;
    for (const Subject& subject : {kMiningGame, kShelterGame}) ExpectCleanStart(subject, folder.Path());
  }
  fmt::print("{} kills over {} system calls; {} left the old store\n", kills, calls, keptOld);
  EXPECT_GT(keptOld, 0) << "no kill came in time";
}

INSTANTIATE_TEST_SUITE_P(, KillWhileSaving, testing::Values(kMiningGame, kShelterGame),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace lw::test
