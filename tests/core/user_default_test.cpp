/*
 * Checks the key-value store over the platform preferences: how values are converted on the way in
 * and out, when a default applies, and what survives a restart.
 */
#include "core/user_default.h"

#include <gtest/gtest.h>

#include "support/test_platform.h"

namespace lw {
namespace {

TEST(UserDefault, StoresFlagsAsNumbersAndDoublesAsFloats) {
  const test::TestPlatform platform;
  UserDefault& store = UserDefault::getInstance();
  EXPECT_TRUE(store.getBoolForKey("flag", true));
  store.setBoolForKey("flag", false);
  EXPECT_FALSE(store.getBoolForKey("flag", true));
  EXPECT_EQ(Prefs().GetInt("flag", -1), 0);
  // A flag is read as "not zero", so -7 counts as true.
  store.setIntegerForKey("flag", -7);
  EXPECT_TRUE(store.getBoolForKey("flag"));

  // The default comes back as the double it is, but a stored value passes through a float, which
  // turns 0.1 into 0.10000000149011612.
  EXPECT_EQ(store.getDoubleForKey("ratio", 0.1), 0.1);
  store.setDoubleForKey("ratio", 0.1);
  EXPECT_EQ(store.getDoubleForKey("ratio"), 0.10000000149011612);
}

TEST(UserDefault, OnlySaveAllReachesTheDisk) {
  test::TestPlatform platform;
  UserDefault::getInstance().setStringForKey("kept", "yes");
  UserDefault::getInstance().SaveAll();
  UserDefault::getInstance().setStringForKey("lost", "yes");
  // A restart keeps only what was flushed, so the value set after SaveAll falls back to its
  // default.
  platform.Restart();
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("kept"), "yes");
  EXPECT_EQ(UserDefault::getInstance().getStringForKey("lost", "no"), "no");
}

}  // namespace
}  // namespace lw
