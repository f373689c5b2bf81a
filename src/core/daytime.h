// Asking a daytime server, which tells the time to whoever connects and then hangs up.
#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/platform/network.h"

namespace lw {

// `server` is "host" or "host:port". Nothing is asked, and the log says so, when the port is no number.
[[nodiscard]] std::optional<Request> AskDaytime(const std::string& server, std::chrono::milliseconds timeout);

}  // namespace lw
