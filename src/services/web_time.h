// Asking a web service for the time, and reading its answer.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"
#include "engine/scene/routine.h"

namespace lw {

namespace sdk {
class TimeService;
}

// Fills `body`, which lives in the awaiting routine. A failed request is logged and leaves it without a
// value.
Routine AskForTime(sdk::TimeService& service, std::string path, std::optional<std::string>& body);

// Two characters, then the Unix time in whole milliseconds.
[[nodiscard]] std::optional<WallTime> ReadPublicTime(std::string_view body);
// The Unix time in seconds.
[[nodiscard]] std::optional<WallTime> ReadServerTime(std::string_view body);

}  // namespace lw
