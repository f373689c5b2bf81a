/*
 * Checks how TavoAdManager compares the device clock with a date fetched from a time server, here
 * a loopback server chosen through the settings. A test builds an engine, sets the clock if it
 * matters, then runs the check: adding the manager starts it, the request is waited for, and one
 * step later the outcome can be read. That outcome shows in isGetDate, in the stored
 * "player_cheat" flag and in IsClockTrusted, which needs both a date and a clear flag.
 */
#include <gmock/gmock.h>

#include "core/user_default.h"
#include "sdk/local/stand_ins.h"
#include "services/tavo_ad_manager.h"
#include "support/loopback_server.h"
#include "support/test_engine.h"

#include "support/durations.h"

namespace lw {
namespace {

using test::LoopbackServer;
using Mode = LoopbackServer::Mode;

using test::kHour;

// Doubled braces are fmt's escape for the literal braces of the JSON.
test::TestOptions Asking(const LoopbackServer& server, int timeoutMs = 30'000) {
  test::TestOptions options;
  options.settings =
      fmt::format(R"({{"public_time_host": "{}/", "time_timeout_ms": {}}})", server.Url(), timeoutMs);
  return options;
}

// Set the clock and the flag before calling this, as adding the manager starts the check. Waiting
// alone isn't enough: the step must follow before the end of the check is expected.
TavoAdManager& RunCheck(test::TestEngine& engine) {
  auto& manager = engine.AddRoot().Add<TavoAdManager>();
  EXPECT_FALSE(manager.HasTimeCheckEnded() || TavoAdManager::IsClockTrusted());
  WaitForRequests();
  engine.Step();
  EXPECT_TRUE(manager.HasTimeCheckEnded());
  return manager;
}

bool Flagged() { return UserDefault::getInstance().getBoolForKey("player_cheat"); }

TEST(TimeCheck, AClockMoreThanADayOffClosesTheGates) {
  const WallTime serverTime = FromUnixMilliseconds(1'800'000'000'123);
  const LoopbackServer server(Mode::Http, "0=1800000000123\n");
  // 23 hours off in either direction passes and 25 is flagged. Each round needs its own engine, or
  // the flag raised at -25 would still be there at -23.
  for (const int hours : {-25, -23, 23, 25}) {
    test::TestEngine engine(Asking(server));
    Clock().Set(AddSeconds(serverTime, hours * kHour));
    const TavoAdManager& manager = RunCheck(engine);
    EXPECT_TRUE(manager.isGetDate);
    EXPECT_EQ(manager.GetDate(), serverTime);
    EXPECT_EQ(Flagged(), std::abs(hours) > 24) << hours;
    EXPECT_NE(TavoAdManager::IsClockTrusted(), Flagged());
  }
  EXPECT_THAT(server.Requests(), testing::Each(testing::StartsWith("GET /cgi-bin/gts/time5a.pr?a=1 ")));
}

TEST(TimeCheck, EveryFailureLeavesTheGatesClosedAndAccusesNobody) {
  struct Case {
    Mode mode;
    std::string body;
    int status = 200;
    bool dated = false;
  };
  // A blank reply is the one case that leaves a value in date, yet isGetDate stays false. The
  // bodies holding "0=1000" have the accepted form, so it is the status 500 or the sheer length
  // that must get them refused.
  const Case cases[] = {{Mode::Http, " \n", 200, true},
                        {Mode::Http, "0"},
                        {Mode::Http, "<html>Sign in to this network</html>"},
                        {Mode::Http, "0=9223372036854775807"},
                        {Mode::Http, "0=1000", 500},
                        {Mode::Http, "0=1000" + std::string(100'000, ' ')},
                        {Mode::Closed, ""},
                        {Mode::Silent, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body.substr(0, 40));
    const LoopbackServer server(c.mode, c.body, c.status);
    // The silent server never answers, so that case lasts as long as the timeout; 50 ms keeps it
    // short.
    test::TestEngine engine(c.mode == Mode::Silent ? Asking(server, 50) : Asking(server));
    const TavoAdManager& manager = RunCheck(engine);
    EXPECT_FALSE(manager.isGetDate || Flagged());
    EXPECT_EQ(manager.date.has_value(), c.dated);
  }
}

TEST(TimeCheck, ASilentServerHoldsUpNeitherFramesNorTheQuit) {
  constexpr int kLongerThanAnyTest = 3'600'000;
  const LoopbackServer server(Mode::Silent);
  test::TestEngine engine(Asking(server, kLongerThanAnyTest));
  const Handle<TavoAdManager> manager = engine.AddRoot().Add<TavoAdManager>();
  for (int frame = 0; frame < 10; ++frame) engine.Frame(engine.kFrame);
  EXPECT_FALSE(manager->HasTimeCheckEnded());
  // The request is still pending here, with an hour left to run. WaitForRequests can return
  // promptly only if quitting gave it up.
  engine.Quit();
  WaitForRequests();
}

TEST(TimeCheck, TheStandInOpensTheGatesUnlessTheClockWasEverWrong) {
  for (const bool flagged : {false, true}) {
    test::TestEngine engine;
    UserDefault::getInstance().setBoolForKey("player_cheat", flagged);
    EXPECT_TRUE(RunCheck(engine).isGetDate);
    EXPECT_NE(TavoAdManager::IsClockTrusted(), flagged);
  }
}

}  // namespace
}  // namespace lw
