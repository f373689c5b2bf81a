#include "services/web_time.h"

#include "core/text_utils.h"
#include "engine/platform/log.h"
#include "sdk/time_service.h"

namespace lw {
namespace {

constexpr std::size_t kPrefixLength = 2;
constexpr double kMillisecondsPerSecond = 1000;
// The end of the year 9999.
constexpr double kLastMillisecond = 253'402'300'799'999;

std::optional<WallTime> FromMilliseconds(double milliseconds) {
  if (milliseconds < 0 || milliseconds > kLastMillisecond) return std::nullopt;
  return FromUnixMilliseconds(static_cast<std::int64_t>(milliseconds));
}

}  // namespace

Routine AskForTime(sdk::TimeService& service, std::string path, std::optional<std::string>& body) {
  Reply reply;
  co_await service.Get(path, reply);
  if (reply.ok) {
    // Quoted and escaped, since a reply from outside must not be able to write lines of its own.
    LogDebug("GetOnlineTime: {:?}", reply.body);
    body = std::move(reply.body);
  } else {
    LogDebug("webRequest.error: {}", reply.error);
  }
}

std::optional<WallTime> ReadPublicTime(std::string_view body) {
  const std::optional<std::int64_t> milliseconds =
      ParseLong(body.substr(std::min(kPrefixLength, body.size())));
  return milliseconds ? FromMilliseconds(static_cast<double>(*milliseconds)) : std::nullopt;
}

std::optional<WallTime> ReadServerTime(std::string_view body) {
  const std::optional<double> seconds = ParseDouble(body);
  return seconds ? FromMilliseconds(*seconds * kMillisecondsPerSecond) : std::nullopt;
}

}  // namespace lw
