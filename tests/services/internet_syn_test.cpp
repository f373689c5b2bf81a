/*
 * Tests the reading of the time from internet servers and the verdict on the player's clock that
 * follows from it. Loopback servers play the time servers: one refuses, and the next gives the
 * answer under test. GetInternetTime returns the reading directly, while synTimeLegal starts a
 * check that goes on over the engine's frames and ends in isHonestPlayer.
 */
#include "services/internet_syn.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/test_engine.h"

namespace lw {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using Mode = LoopbackServer::Mode;

constexpr char kDaytime[] = "\n59305 21-04-01 08:30:00 50 0 0 123.4 UTC * \n";

// A server that refuses comes first, so that every reading has to go on to the next.
class InternetSynTest : public testing::Test {
 protected:
  test::TestOptions Asking(const LoopbackServer& server) const {
    test::TestOptions options;
    // Doubled braces come out of fmt as single ones, so the result is a JSON object with two
    // addresses, tried in this order.
    options.settings = fmt::format(R"({{"daytime_servers": ["127.0.0.1:{}", "127.0.0.1:{}"]}})",
                                   refusing_.Port(), server.Port());
    return options;
  }

  // The check advances with the engine, so frames are run until it reports that it is done. They
  // take no game time.
  static void RunCheck(test::TestEngine& engine) {
    InternetSyn check(30s);
    check.synTimeLegal();
    while (check.IsRunning()) engine.Frame(0);
  }

 private:
  LoopbackServer refusing_{Mode::Closed};
};

TEST_F(InternetSynTest, ReadsTheAnswerAsUtcAndTellsTheYearByItsLength) {
  // A date of eight characters has its year completed with 20, one of ten is taken as it stands.
  // "none" is no time, so parsing it gives the empty result expected of a failed reading. The last
  // answer begins well but is far too long, and is refused as a whole.
  const std::pair<std::string, std::string> cases[] = {
      {kDaytime, "2021-04-01 08:30:00"},
      {"58940 20-04-01 08:30:00\n", "2020-04-01 08:30:00"},
      {"59305 2021-04-01 08:30:00 50", "2021-04-01 08:30:00"},
      {"", "none"},
      {"two words", "none"},
      {"1 21-13-45 08:30:00", "none"},
      {kDaytime + std::string(100'000, ' '), "none"}};
  for (const auto& [answer, expected] : cases) {
    const LoopbackServer server(Mode::Tcp, answer);
    const test::TestPlatform platform(Asking(server));
    EXPECT_EQ(InternetSyn(30s).GetInternetTime(), ParseUtcTime(expected)) << answer.substr(0, 40);
  }
}

TEST_F(InternetSynTest, AnAnswerThatIsNoTimeIsLoggedOnOneLine) {
  const LoopbackServer server(Mode::Tcp, "no time\nError: forged");
  const test::TestPlatform platform(Asking(server));
  ClearRecentLog();
  EXPECT_EQ(InternetSyn(30s).GetInternetTime(), std::nullopt);
  for (const std::string& line : RecentLog())
    EXPECT_THAT(line, testing::Not(testing::HasSubstr("\n"))) << line;
  // The raw string holds a backslash and an n, so the line break must appear in the log in escaped
  // form.
  EXPECT_TRUE(RecentLogContains(R"("no time\nError: forged")"));
}

TEST_F(InternetSynTest, OnlyAClockADayAheadIsDishonest) {
  const LoopbackServer server(Mode::Tcp, kDaytime);
  // A clock that is behind, even by 1000 hours, counts as honest. Ahead, the limit lies between 23
  // and 24 hours, with exactly one day already over it.
  for (const int hours : {-1000, 23, 24, 25}) {
    test::TestEngine engine(Asking(server));
    Clock().Set(AddSeconds(ParseUtcTime("2021-04-01 08:30:00").value(), hours * 3600));
    RunCheck(engine);
    EXPECT_EQ(InternetSyn::isHonestPlayer(), hours < 24) << hours;
  }
}

TEST_F(InternetSynTest, WithoutAServerItTriesFiveTimesAndWritesNothing) {
  test::TestEngine engine;
  ClearRecentLog();
  RunCheck(engine);
  EXPECT_THAT(RecentLog(), testing::Contains("error: Time server connection failed! ").Times(5));
  // Failing to reach a server says nothing about the player, so no verdict may be saved.
  EXPECT_FALSE(Prefs().Has("ChangeDeviceTime"));
}

TEST_F(InternetSynTest, ASilentServerTimesOutAndDoesNotHoldUpTheEnd) {
  const LoopbackServer server(Mode::Silent);
  test::TestEngine engine(Asking(server));
  EXPECT_FALSE(InternetSyn(50ms).GetInternetTime());
  {
    // Destroyed at the end of the block while its reading still waits. With a limit of an hour,
    // the test would hang if the destructor waited for the answer.
    InternetSyn check(1h);
    check.synTimeLegal();
    engine.Frame(0);
    EXPECT_TRUE(check.IsRunning());
  }
  // Gives anything left over from the destroyed check a frame in which to show itself; the verdict
  // must still be honest.
  engine.Step();
  EXPECT_TRUE(InternetSyn::isHonestPlayer());
}

}  // namespace
}  // namespace lw
