/*
 * Checks web requests and plain TCP reads against a server on the same machine. Most tests run
 * once for each protocol through Ask, and the mode of the server decides whether it answers, stays
 * silent or refuses. Requests run in the background: a test waits for all of them, or asks for a
 * result, which waits for that one.
 */
#include "engine/platform/network.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"

namespace lw {
namespace {

using namespace std::chrono_literals;
using test::LoopbackServer;
using Mode = LoopbackServer::Mode;

// Puts the same question by either protocol, so that a test need not know which one it runs with.
// The path and query matter to HTTP alone.
Request Ask(Mode protocol, const LoopbackServer& server, RequestLimits limits = {}) {
  return protocol == Mode::Http ? HttpGet(server.Url() + "/time?a=1", limits)
                                : TcpRead("127.0.0.1", server.Port(), limits);
}

class NetworkTest : public testing::TestWithParam<Mode> {};

TEST_P(NetworkTest, ReadsTheWholeReplyUpToTheLimit) {
  const std::string body(20'000, 'x');
  const LoopbackServer server(GetParam(), body);
  const Request fits = Ask(GetParam(), server, {.maxBytes = body.size()});
  // The limit itself is still allowed: 20,000 bytes fit into 20,000 but fail at 19,999.
  const Request tooLong = Ask(GetParam(), server, {.maxBytes = body.size() - 1});
  WaitForRequests();
  ASSERT_TRUE(fits.Done() && tooLong.Done());
  EXPECT_TRUE(fits.Result().ok) << fits.Result().error;
  EXPECT_TRUE(fits.Result().body == body);
  EXPECT_FALSE(tooLong.Result().ok);
  EXPECT_THAT(tooLong.Result().error, testing::HasSubstr("longer than"));
}

TEST_P(NetworkTest, TellsARefusalFromASilence) {
  const LoopbackServer closed(Mode::Closed);
  const Reply refused = Ask(GetParam(), closed).Result();
  EXPECT_FALSE(refused.ok || refused.connected);

  const LoopbackServer silent(Mode::Silent);
  const Reply late = Ask(GetParam(), silent, {.timeout = 500ms}).Result();
  // "connected" tells the two apart: the silent server took the connection and then let the time
  // run out.
  EXPECT_TRUE(late.connected);
  EXPECT_FALSE(late.ok);
}

TEST_P(NetworkTest, DroppingARequestDoesNotWaitForItsTimeOut) {
  const LoopbackServer silent(Mode::Silent);
  // The request is a temporary and is dropped at the end of this statement. If that did not cancel
  // it, the next line would wait for a day.
  EXPECT_FALSE(Ask(GetParam(), silent, {.timeout = 24h}).Done());
  WaitForRequests();
}

// Names the runs Http and Tcp instead of 0 and 1.
INSTANTIATE_TEST_SUITE_P(Protocols, NetworkTest, testing::Values(Mode::Http, Mode::Tcp),
                         [](const auto& test) { return test.param == Mode::Http ? "Http" : "Tcp"; });

TEST(Http, AnErrorStatusOrAnotherProtocolIsAFailure) {
  const LoopbackServer server(Mode::Http, "busy", 503);
  const Reply reply = Ask(Mode::Http, server).Result();
  EXPECT_FALSE(reply.ok);
  // A failed reply still carries its status, so a caller can tell 503 from a lost connection.
  EXPECT_EQ(reply.status, 503);
  EXPECT_THAT(server.Requests(), testing::ElementsAre("GET /time?a=1 HTTP/1.1"));
  // Other schemes are refused, even for a file that can be read.
  EXPECT_FALSE(HttpGet("file:///etc/passwd").Result().ok);

  // Answers with a line that is not HTTP. The connection counts, but nothing of the text may pass
  // as a body.
  const LoopbackServer notHttp(Mode::Tcp, "59305 21-04-01 08:30:00 50 0 0\n");
  const Reply garbled = Ask(Mode::Http, notHttp).Result();
  EXPECT_TRUE(garbled.connected);
  EXPECT_FALSE(garbled.ok);
  EXPECT_EQ(garbled.body, "");
}

}  // namespace
}  // namespace lw
