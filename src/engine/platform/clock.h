// The wall clock and the calendar. The clock is the device's, or a virtual one that moves only when told.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace lw {

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

class WallClock {
 public:
  // Virtual from `start` on, or the device's clock when there is none.
  explicit WallClock(std::optional<WallTime> start = std::nullopt) : start_(start) {}

  [[nodiscard]] WallTime Now() const;
  // Moves the clock, either way.
  void Advance(double seconds) { offset_ += seconds; }
  void Set(WallTime time);

 private:
  std::optional<WallTime> start_;
  double offset_ = 0;
};

[[nodiscard]] WallClock& Clock();
[[nodiscard]] WallTime Now();

[[nodiscard]] WallTime AddSeconds(WallTime time, double seconds);
// Negative when `to` is the earlier one.
[[nodiscard]] double SecondsBetween(WallTime from, WallTime to);
[[nodiscard]] std::int64_t UnixSeconds(WallTime time);
[[nodiscard]] std::int64_t UnixMilliseconds(WallTime time);
[[nodiscard]] WallTime FromUnixMilliseconds(std::int64_t milliseconds);

struct CalendarTime {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfYear = 1;  // 1 to 366; not read by the conversions to a time
};

[[nodiscard]] CalendarTime LocalCalendar(WallTime time);
[[nodiscard]] CalendarTime UtcCalendar(WallTime time);
// None when the fields name no date or no time of day.
[[nodiscard]] std::optional<WallTime> FromLocalCalendar(const CalendarTime& fields);
[[nodiscard]] std::optional<WallTime> FromUtcCalendar(const CalendarTime& fields);
[[nodiscard]] bool SameLocalDay(WallTime a, WallTime b);

// "YYYY-MM-DD HH:MM:SS". Parsing also takes a 'T' for the space.
[[nodiscard]] std::string FormatLocalTime(WallTime time);
[[nodiscard]] std::optional<WallTime> ParseLocalTime(std::string_view text);
[[nodiscard]] std::optional<WallTime> ParseUtcTime(std::string_view text);

}  // namespace lw
