/*
 * Splits a server text into host and port and starts a TCP read from it, limited by the timeout
 * and a maximum answer length.
 */
#include "core/daytime.h"

#include "core/text_utils.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr int kDaytimePort = 13;
constexpr std::size_t kLongestAnswer = 1024;

}  // namespace

std::optional<Request> AskDaytime(const std::string& server, std::chrono::milliseconds timeout) {
  // "host:1300" gives port 1300. Without a colon the default port applies, and the substr below
  // returns the whole text as the host.
  const std::size_t colon = server.rfind(':');
  const auto port = colon == std::string::npos ? kDaytimePort : ParseInt(server.substr(colon + 1));
  if (!port) {
    LogError("The daytime server \"{}\" has no valid port", server);
    return std::nullopt;
  }
  return TcpRead(server.substr(0, colon), *port, {timeout, kLongestAnswer});
}

}  // namespace lw
