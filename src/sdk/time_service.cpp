/*
 * Fetches the time over HTTP without blocking, by looking at the request once a frame until it is
 * done.
 */
#include "sdk/time_service.h"

namespace lw::sdk {
namespace {

constexpr std::size_t kLongestAnswer = 1024;

}  // namespace

HttpTimeService::HttpTimeService(std::string_view host, std::chrono::milliseconds timeout)
    : host_(host.substr(0, host.find_last_not_of('/') + 1)), limits_{timeout, kLongestAnswer} {}

Routine HttpTimeService::Get(std::string path, Reply& reply) {
  const Request request = HttpGet(host_ + path, limits_);
  do {
    co_await NextFrame();
  } while (!request.Done());
  reply = request.Result();
}

}  // namespace lw::sdk
