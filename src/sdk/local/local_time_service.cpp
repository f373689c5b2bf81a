/*
 * Answers a time request from the device's clock one frame later, or with an error while it is set
 * unreachable.
 */
#include "sdk/local/local_time_service.h"

#include "engine/platform/clock.h"

namespace lw::sdk {

Routine LocalTimeService::Get(std::string path, Reply& reply) {
  constexpr int kOk = 200;
  co_await NextFrame();
  // Wipes what an earlier request left, so a failure carries no old body.
  reply = Reply();
  if (!reachable) {
    reply.error = "the time service cannot be reached";
    co_return;
  }
  reply.ok = reply.connected = true;
  reply.status = kOk;
  reply.body = path == kPublicTimePath ? "0=" + std::to_string(UnixMilliseconds(Now()))
                                       : std::to_string(UnixSeconds(Now()));
}

}  // namespace lw::sdk
