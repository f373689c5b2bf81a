/*
 * Checks that a store of typed values survives closing, sudden death, a full disk and damage to
 * its one file. Most tests write whole generations, 'a' and then 'b', and compare complete value
 * maps, so that a mixture of the two equals neither. The result is read through a second store
 * opened on the same path. Opening is an action too: it sets a damaged file aside and brings back
 * the copy kept beside it.
 */
#include "engine/platform/preferences.h"

#include <gmock/gmock.h>

#include <cmath>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "support/crash.h"
#include "support/full_disk.h"

namespace lw {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class PreferencesTest : public testing::Test {
 protected:
  // Enough to span many pages of the file, so that a torn write would show.
  static void Fill(Preferences& store, char generation) {
    // Each generation uses the same keys "0" to "7", so 'b' overwrites all of 'a': 8 values of
    // 3000 bytes, 24,000 in all.
    for (int key = 0; key < 8; ++key) store.SetString(std::to_string(key), std::string(3000, generation));
  }

  static Preferences::Values Generation(char generation) {
    // A store without a path gives the expected map and leaves the folder alone.
    Preferences store;
    Fill(store, generation);
    return store.All();
  }

  void Save(char generation) const {
    Preferences store(file_);
    Fill(store, generation);
    ASSERT_TRUE(store.Flush());
  }

  Preferences::Values OnDisk() const { return Preferences(file_).All(); }

  void EmptyFolder() const {
    fs::remove_all(folder_.Path());
    fs::create_directory(folder_.Path());
  }

  TemporaryFolder folder_;
  // Built from folder_, so it must stay declared after it.
  const fs::path file_ = folder_.Path() / "save.db";
};

TEST_F(PreferencesTest, OnlyFlushedValuesComeBackAndKeepTheirTypes) {
  // The length is given because the text holds a zero byte: 3 ASCII bytes, 3 of UTF-8, the zero
  // and 0xff make 8.
  const std::string odd("'; 矿\0\xff", 8);
  {
    Preferences store(file_);
    store.SetInt("gone", 1);
    store.SetString("retyped", "text");
    // Puts "gone" and the text on disk, so that the second flush has to remove one entry and
    // change the type of another.
    store.Flush();
    store.SetInt("retyped", -2147483647);
    store.SetFloat("whole float", 2);
    store.SetFloat("nan", NAN);
    store.SetString("digits", "12");
    store.SetString("empty", "");
    store.SetString("odd", odd);
    store.Delete("gone");
    store.Flush();
    store.SetInt("unflushed", 1);
  }
  Preferences store(file_);
  EXPECT_EQ(store.GetInt("retyped"), -2147483647);
  EXPECT_EQ(store.GetFloat("whole float"), 2);
  EXPECT_TRUE(std::isnan(store.GetFloat("nan")));
  EXPECT_EQ(store.GetString("digits"), "12");
  // A value of another type counts as absent: the text "12" is not parsed, and the fallback 7
  // comes back.
  EXPECT_EQ(store.GetInt("digits", 7), 7);
  EXPECT_EQ(store.GetString("empty", "absent"), "");
  EXPECT_EQ(store.GetString("odd"), odd);
  EXPECT_FALSE(store.Has("gone"));
  EXPECT_FALSE(store.Has("unflushed"));

  store.DeleteAll();
  store.Flush();
  EXPECT_TRUE(OnDisk().empty());
}

TEST_F(PreferencesTest, AHoldMergesFlushesIntoOneAtItsEnd) {
  Preferences store(file_);
  { const FlushHold unused(store); }
  {
    const FlushHold outer(store);
    {
      const FlushHold inner(store);
      store.SetInt("coins", 0);
      store.Flush();
    }
    // The inner hold has ended, but the outer one still keeps its flush back.
    EXPECT_TRUE(OnDisk().empty());
    store.SetInt("level", 2);
  }
  // "level" was set after the only Flush call, yet the outer hold's end writes it too. The unused
  // hold adds nothing to the count.
  EXPECT_EQ(OnDisk().size(), 2);
  EXPECT_EQ(store.FlushCount(), 1);
}

TEST_F(PreferencesTest, KilledAtAnyMomentItHoldsTheOldFlushOrTheNew) {
  for (const bool firstFlush : {true, false}) {
    const auto before = firstFlush ? Preferences::Values() : Generation('a');
    int kills = 0;
    // The save is cut off one system call later each round, until one round gets through. That
    // round adds nothing, so kills ends as the number of rounds cut short.
    for (bool killed = true; killed; kills += killed) {
      EmptyFolder();
      if (!firstFlush) Save('a');
      killed = test::KillAtSystemCall(kills, [&] { Save('b'); });
      const auto found = OnDisk();
      // A save that was cut off may leave either state, but one that finished must leave 'b'.
      ASSERT_TRUE(found == Generation('b') || (killed && found == before)) << "killed at call " << kills;
      ASSERT_FALSE(fs::exists(file_.string() + ".damaged")) << "killed at call " << kills;
    }
    // Guards against a loop that passes because hardly anything was interrupted.
    EXPECT_GT(kills, 4);
  }
}

TEST_F(PreferencesTest, AFailedFlushIsReportedKeepsTheOldFileAndIsTriedAgain) {
  // With no room for the journal, and with room for it but not for the grown file.
  for (const rlim_t room : {0, 100'000}) {
    EmptyFolder();
    Save('a');
    Preferences store(file_);
    Fill(store, 'b');
    // Larger than the 100,000 bytes of the roomier case, so neither case can succeed.
    store.SetString("large", std::string(200'000, 'x'));
    ClearRecentLog();
    bool flushed = true;
    {
      // The shortage ends with this scope, before the file is read and the flush repeated.
      const test::FullDisk full(room);
      flushed = store.Flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_TRUE(RecentLogContains("cannot save progress to " + file_.string()));
    EXPECT_TRUE(OnDisk() == Generation('a'));
    // Nothing is set again in between, so the failed flush must have kept its changes pending.
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(OnDisk() == store.All());
  }
}

TEST_F(PreferencesTest, ADamagedFileIsSetAsideAndTheCopyOfTheLastGoodStartGoesOn) {
  Save('a');
  // Opening the file for 'b' finds a good 'a' and keeps a copy of it, which is why recovery below
  // gives 'a' and not 'b'.
  Save('b');
  const std::string good = *ReadFile(file_);
  const std::pair<std::string, std::string> kDamages[] = {
      {"not a database at all", ".damaged"},
      {"", ".damaged-2"},
      {good.substr(0, good.size() / 2), ".damaged-3"},
      {std::string(good).replace(4096, 4096, 4096, 'x'), ".damaged-4"}};
  for (const auto& [content, suffix] : kDamages) {
    ReplaceFile(file_, content);
    testing::internal::CaptureStderr();
    EXPECT_TRUE(OnDisk() == Generation('a')) << suffix;
    EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("save.db is damaged"));
  }
  // Compared only after all four recoveries, to show that no later one overwrote an earlier
  // damaged file.
  for (const auto& [content, suffix] : kDamages)
    EXPECT_TRUE(ReadFile(file_.string() + suffix) == content) << suffix;
}

TEST_F(PreferencesTest, WithoutAGoodCopyADamagedFileStartsAfresh) {
  ReplaceFile(file_, "damaged save");
  ReplaceFile(file_.string() + ".bak", "damaged copy");
  EXPECT_TRUE(OnDisk().empty());
  EXPECT_TRUE(RecentLogContains("started a new game"));
  EXPECT_EQ(ReadFile(file_.string() + ".damaged"), "damaged save");
  EXPECT_EQ(ReadFile(file_.string() + ".bak.damaged"), "damaged copy");
}

TEST_F(PreferencesTest, KilledWhileRecoveringItStillRecovers) {
  for (int call = 0, killed = true; killed; ++call) {
    EmptyFolder();
    Save('a');
    Save('b');
    ReplaceFile(file_, "damaged");
    testing::internal::CaptureStderr();
    killed = test::KillAtSystemCall(call, [&] { OnDisk(); });
    // This second opening has to finish whatever the interrupted one left half done.
    const auto found = OnDisk();
    testing::internal::GetCapturedStderr();
    ASSERT_TRUE(found == Generation('a')) << "killed at call " << call;
    ASSERT_EQ(ReadFile(file_.string() + ".damaged"), "damaged");
  }
}

TEST_F(PreferencesTest, AFileLostOrDamagedDuringTheRunIsWrittenWhole) {
  Save('a');
  Preferences store(file_);
  fs::remove(file_);
  // Only "one" has changed, but with the file gone the flush must also write the eight values
  // known from memory.
  store.SetInt("one", 1);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(OnDisk() == store.All());

  ReplaceFile(file_, "damaged");
  store.SetInt("two", 2);
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(OnDisk() == store.All());
  EXPECT_EQ(ReadFile(file_.string() + ".damaged"), "damaged");
}

TEST_F(PreferencesTest, AFileThatCannotBeOpenedIsAnErrorAndNotANewGame) {
  // A folder in the file's place cannot be opened. An empty store here would pass for a new game,
  // so the constructor has to throw.
  fs::create_directory(file_);
  EXPECT_THAT([&] { OnDisk(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr(file_.string())));
}

}  // namespace
}  // namespace lw
