/*
 * Installs the build into a temporary prefix with cmake, plays the installed game there by script,
 * and looks through the files a desktop needs.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/files.h"
#include "engine/render/bitmap.h"
#include "support/process.h"

namespace lw {
namespace {

using test::Process;
using testing::HasSubstr;

TEST(Install, GivesAGameThatRunsFromAnyPrefixWithItsDesktopEntryIconAndLicences) {
  const TemporaryFolder prefix;
  // The `.` is the build folder, so the test has to run from there.
  const Process::Outcome installed = Process({"cmake", "--install", ".", "--prefix", prefix.Path()}).Finish();
  ASSERT_EQ(installed.exitCode, 0) << installed.err;

  // `-C` moves into the prefix first, so the program is found by its relative path and mine.png
  // lands in the temporary folder.
  const Process::Outcome played =
      Process({"env", "-C", prefix.Path(), "bin/lodeworks", "--verbose", "--lang", "zh-CN", "--script", "-"})
          .Finish("start\nwait 1\nshot mine.png\n");
  EXPECT_EQ(played.exitCode, 0) << played.out;
  for (const char* complaint : {"missing picture", "missing or damaged"}) {
    EXPECT_EQ(played.err.find(complaint), std::string::npos) << complaint;
  }

  const std::filesystem::path share = prefix.Path() / "share";
  const std::string entry = ReadFile(share / "applications/lodeworks.desktop").value_or("");
  EXPECT_THAT(entry, HasSubstr("\nExec=lodeworks\n"));
  EXPECT_THAT(entry, HasSubstr("\nIcon=lodeworks\n"));
  // An icon that cannot be read becomes an empty bitmap and fails on its width.
  EXPECT_EQ(LoadPng(share / "icons/hicolor/256x256/apps/lodeworks.png").value_or(Bitmap()).width, 256);
  for (const std::string font : {"main", "cjk", "arabicfont"}) {
    EXPECT_THAT(ReadFile(share / "lodeworks/fonts" / (font + ".licence.txt")).value_or(""),
                HasSubstr("License"))
        << font;
  }
}

}  // namespace
}  // namespace lw
