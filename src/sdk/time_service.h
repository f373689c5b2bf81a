// A web service that tells the time.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "engine/platform/network.h"
#include "engine/scene/routine.h"

namespace lw::sdk {

// Answers with two characters and then the Unix time in milliseconds.
inline constexpr char kPublicTimePath[] = "/cgi-bin/gts/time5a.pr?a=1";
// Answers with the Unix time in seconds.
inline constexpr char kServerTimePath[] = "/getservertime.php";

class TimeService {
 public:
  virtual ~TimeService() = default;

  // Ends in a later frame, with `reply` filled. The reply lives in the routine that awaits this one.
  virtual Routine Get(std::string path, Reply& reply) = 0;
};

class HttpTimeService final : public TimeService {
 public:
  // `host` is such as "http://127.0.0.1:8080".
  HttpTimeService(std::string_view host, std::chrono::milliseconds timeout);

  Routine Get(std::string path, Reply& reply) override;

 private:
  std::string host_;
  RequestLimits limits_;
};

}  // namespace lw::sdk
