/*
 * Checks how the sign-in calendar moves from one reward day to the next when a save is loaded. The
 * day, its claimed flag and the last login are read from the store and compared with the fixture's
 * clock.
 */
#include "data/state/sign_reward_mgr.h"

#include "support/keeper_fixture.h"

namespace lw::test {
namespace {

using SignTest = KeeperFixture;

TEST_F(SignTest, AClaimedDayGivesWayOnALaterDay) {
  struct Case {
    int day;
    bool claimed;
    const char* lastLogin;  // It is now noon on 15 January 2026.
    int dayAfter;
    bool claimedAfter;
  };
  // The calendar date decides, not the hours passed: a login at midnight today keeps day 3, one a
  // second earlier gives day 4. Longer absences still advance one day, day 7 wraps to 1, and an
  // unclaimed day waits.
  for (const Case& c : {Case{3, true, "2026-01-15 00:00:00", 3, true},
                        {3, true, "2026-01-14 23:59:59", 4, false},
                        {3, true, "2025-12-31 12:00:00", 4, false},
                        {7, true, "2026-01-14 12:00:00", 1, false},
                        {2, false, "2026-01-10 12:00:00", 2, false},
                        {3, true, "2026-01-16 12:00:00", 3, true},
                        {3, true, "unreadable", 3, true},
                        {-4, false, "", 1, false}}) {
    SCOPED_TRACE(testing::Message() << "day " << c.day << ", last login " << c.lastLogin);
    Store().setIntegerForKey("Player_Sign_Reward", c.day);
    Store().setBoolForKey("Player_Sign_Reward_Flag", c.claimed);
    Store().setStringForKey("Player_Login_Time", c.lastLogin);
    // A fresh calendar for each case, so that nothing carries over from the one before.
    SignRewardMgr calendar;
    calendar.LoadDataMgr();
    EXPECT_EQ(calendar.loginDay(), c.dayAfter);
    EXPECT_EQ(calendar.isSigned(), c.claimedAfter);
  }
}

TEST_F(SignTest, ADayIsClaimedOnceHoweverOftenTheGameStarts) {
  Start();
  ZGameDataMgr::_signRewardMgr().Sign();
  // Day 1 was claimed, so a day later day 2 is open.
  Restart(kDay);
  ZGameDataMgr::_signRewardMgr().Sign();
  Restart(60);
  EXPECT_EQ(ZGameDataMgr::_signRewardMgr().loginDay(), 2);
  EXPECT_TRUE(ZGameDataMgr::_signRewardMgr().isSigned());
}

}  // namespace
}  // namespace lw::test
