// Dates in the save, written as local "YYYY-MM-DD HH:MM:SS". One that cannot be read counts as absent.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/clock.h"

namespace lw {

using SaveDate = WallTime;

// A day of the local calendar.
struct CalendarDay {
  int year = 0;
  int dayOfYear = 0;

  auto operator<=>(const CalendarDay&) const = default;
};

// The game's wall clock.
[[nodiscard]] SaveDate DateNow();
[[nodiscard]] CalendarDay DayOf(SaveDate date);

[[nodiscard]] std::string DateText(SaveDate date);
[[nodiscard]] std::optional<SaveDate> ReadDate(std::string_view text);

[[nodiscard]] std::optional<SaveDate> LoadDate(std::string_view key);
void StoreDate(std::string_view key, SaveDate date);

// From the date under `key` until now; negative when the clock was set back.
[[nodiscard]] std::optional<double> SecondsSince(std::string_view key);

}  // namespace lw
