/*
 * Checks free helper functions: arithmetic on a value with a unit, times as text, and the date
 * read from a daytime server's reply. The arithmetic writes its result through reference
 * parameters, which Apply wraps for comparison. The query test runs against loopback servers
 * listed in the settings.
 */
#include "shelter/framework/helper1.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <limits>

#include "support/loopback_server.h"
#include "support/test_platform.h"

namespace lw::shelter::Helper1 {
namespace {

using test::LoopbackServer;

// Starts at -1, which no expected result contains, so a routine that fails to write its output is
// noticed.
struct Amount {
  double value = -1;
  int unit = -1;
  bool operator==(const Amount&) const = default;
};

Amount Apply(decltype(MinusValue) operation, Amount a, Amount b) {
  Amount result;
  operation(a.value, a.unit, b.value, b.unit, result.value, result.unit);
  return result;
}

TEST(Helper1, AmountRoutinesCalculateAndAlwaysEnd) {
  EXPECT_EQ(Apply(MinusValue, {5, 1}, {6, 1}), (Amount{0, 0}));
  EXPECT_EQ(Apply(MinusValue, {1, 2}, {1, 1}), (Amount{999, 1}));
  EXPECT_EQ(Apply(GetTimesValue, {5, 1}, {3, 0}), (Amount{1666, 0}));
  EXPECT_EQ(Apply(GetTimesValue, {5, 0}, {1, 1}), (Amount{0, 0}));
  EXPECT_EQ(Apply(GetTimesValue, {0, 0}, {1, 1}), (Amount{0, 0}));

  Amount amount{500, 0};
  // Adds 1 of unit 1 twice: 0.5 + 2 = 2.5.
  AddValue(amount.value, amount.unit, 1, 1, 2);
  EXPECT_EQ(amount, (Amount{2.5, 1}));
  amount = {0, -1};
  EXPECT_EQ(FixNumber(amount.value, amount.unit), 0);
  // Infinity stays infinite however often it is divided by 1000, so a loop that waits for it to
  // shrink would never end.
  amount = {std::numeric_limits<double>::infinity(), 0};
  EXPECT_EQ(FixUnit(amount.value, amount.unit), 0);
}

TEST(Helper1, TimesAsText) {
  EXPECT_EQ(ConvertToTime(599), "09:59");
  // Minutes aren't carried into hours: 62 * 60 + 5 = 3725.
  EXPECT_EQ(ConvertToTime(3725), "62:05");
  EXPECT_EQ(UtcNowToString(GetDummyDate()), "01/01/1000 00:00:00");
}

std::string Daytime(std::string_view dayAndDate) {
  return fmt::format("\n{} 18:05:09 00 0 0 123.4 UTC(NIST) * \n", dayAndDate);
}

TEST(Helper1, TheDayNumberTellsTheCentury) {
  // The year has two digits, so the century comes from the Modified Julian Date in front; 51544 is
  // 1 January 2000.
  EXPECT_EQ(UtcNowToString(ParseDaytimeReply(Daytime("51543 99-12-31")).value()), "12/31/1999 18:05:09");
  EXPECT_EQ(UtcNowToString(ParseDaytimeReply(Daytime("51544 00-01-01")).value()), "01/01/2000 18:05:09");
  EXPECT_FALSE(ParseDaytimeReply(Daytime("61071 26-13-31")));
  EXPECT_FALSE(ParseDaytimeReply(Daytime("61071 26-01-xx")));
  EXPECT_FALSE(ParseDaytimeReply("busy"));
}

TEST(Helper1, TheTimeQueryTriesOtherServersAndThenGivesUp) {
  const LoopbackServer closed(LoopbackServer::Mode::Closed);
  const LoopbackServer good(LoopbackServer::Mode::Tcp, Daytime("61071 26-01-31"));
  const auto ask = [&closed](const LoopbackServer& other) {
    // Lives until the query has returned, as it holds the server list. The closed port is listed
    // first, so a good answer shows that one failure doesn't end the query.
    const test::TestPlatform platform(
        {.settings = fmt::format(R"({{"shelter_time_servers": ["127.0.0.1:{}", "127.0.0.1:{}"]}})",
                                 closed.Port(), other.Port())});
    return GetNISTDate();
  };
  EXPECT_EQ(UtcNowToString(ask(good)), "01/31/2026 18:05:09");
  EXPECT_EQ(ask(closed), GetDummyDate());
}

}  // namespace
}  // namespace lw::shelter::Helper1
