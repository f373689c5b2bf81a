// Dates in the save, written as local "YYYY-MM-DD HH:MM:SS". One that cannot be read counts as absent.
#pragma once

#include <optional>
#include <string_view>

#include "engine/platform/clock.h"

namespace lw {

[[nodiscard]] std::optional<WallTime> LoadDate(std::string_view key);
void StoreDate(std::string_view key, WallTime date);

// From the date under `key` until now; negative when the clock was set back.
[[nodiscard]] std::optional<double> SecondsSince(std::string_view key);

// Whether it is now a later year, or a later day of the year, than at `date`. Logins and the sign-in calendar
// must agree on this, or a day could be claimed twice.
[[nodiscard]] bool IsNewDaySince(WallTime date);

}  // namespace lw
