/*
 * Checks that files are replaced as a whole, that overrides and hidden files change what resources
 * show, and that the log keeps to its size. The tests work on real files in temporary folders and
 * force the failures, by killing the write or filling the disk.
 */
#include "engine/platform/files.h"

#include <gmock/gmock.h>

#include "engine/platform/log.h"
#include "engine/platform/resources.h"
#include "support/crash.h"
#include "support/full_disk.h"

namespace lw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

TEST(ReplaceFile, LeavesTheOldContentOrTheNewWhenKilledOrOutOfRoom) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "file";
  const std::string fresh(100'000, 'n');
  // Kills the write at its first system call, then at the second, and so on, until one run gets
  // through unharmed. Each round starts from "old" again, and the run that was not killed must
  // leave the new content.
  for (int call = 0, killed = true; killed; ++call) {
    ReplaceFile(file, "old");
    killed = test::KillAtSystemCall(call, [&] { ReplaceFile(file, fresh); });
    ASSERT_TRUE(ReadFile(file) == fresh || (killed && ReadFile(file) == "old")) << "killed at call " << call;
  }

  const auto overfill = [&] {
    // Lasts until the end of the lambda, so the checks below have room on the disk again.
    const test::FullDisk full(2);
    ReplaceFile(file, "too long");
  };
  EXPECT_THAT(overfill, testing::ThrowsMessage<std::system_error>(HasSubstr(file.string())));
  EXPECT_TRUE(ReadFile(file) == fresh);
  // Neither the killed writes nor the failed one may leave a second file behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()), {}), 1);
}

TEST(Resources, OverridesAndHiddenFilesShowInEveryLookUp) {
  const TemporaryFolder folder;
  std::filesystem::create_directories(folder.Path() / "Config/deep");
  for (const char* name : {"Config/a", "Config/b", "Config/deep/c"}) ReplaceFile(folder.Path() / name, name);
  Resources resources(folder.Path());
  resources.Hide("Config/a");
  resources.Override("Config/new", "text");
  // Begins like "Config" but lies in another folder, so the list must not contain it.
  resources.Override("Configs/other", "");

  EXPECT_THAT(resources.List("Config"), ElementsAre("Config/b", "Config/deep/c", "Config/new"));
  EXPECT_THAT(resources.List("absent"), ElementsAre());
  EXPECT_EQ(resources.ReadText("Config/b"), "Config/b");
  EXPECT_EQ(resources.ReadText("Config/new"), "text");
  // A hidden file, a folder and a missing name all read as nothing.
  for (const char* name : {"Config/a", "Config", "absent"}) {
    EXPECT_FALSE(resources.ReadText(name)) << name;
  }
}

TEST(Log, StaysWithinItsLimitAndOnlyProblemsReachTheTerminal) {
  const TemporaryFolder folder;
  const auto file = folder.Path() / "log";
  const LogFile log(file, false, 1000);
  testing::internal::CaptureStderr();
  // 200 lines of at least 14 characters come to more than 2000, so old ones must go. The log and
  // its ".old" file may hold 1000 bytes each, and the latest line has to survive.
  for (int line = 0; line < 200; ++line) LogError("line {}", line);
  ReportProblem("two\nlines");

  EXPECT_EQ(testing::internal::GetCapturedStderr(), "lodeworks: two lines\n");
  const std::string kept = ReadFile(file.string() + ".old").value() + ReadFile(file).value();
  EXPECT_LE(kept.size(), 2000);
  EXPECT_THAT(kept, HasSubstr("error: line 199\n"));
}

}  // namespace
}  // namespace lw
