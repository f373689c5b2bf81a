#include "data/state/save_date.h"

#include "core/user_default.h"
#include "data/state/save_string.h"

namespace lw {

SaveDate DateNow() { return Now(); }

CalendarDay DayOf(SaveDate date) {
  const CalendarTime calendar = LocalCalendar(date);
  return {calendar.year, calendar.dayOfYear};
}

std::string DateText(SaveDate date) { return FormatLocalTime(date); }

std::optional<SaveDate> ReadDate(std::string_view text) { return ParseLocalTime(text); }

std::optional<SaveDate> LoadDate(std::string_view key) {
  const std::string text = UserDefault::getInstance().getStringForKey(key);
  if (text.empty()) return std::nullopt;
  const std::optional<SaveDate> date = ParseLocalTime(text);
  if (!date) ReportDamage(key, text, "not a date");
  return date;
}

void StoreDate(std::string_view key, SaveDate date) {
  UserDefault::getInstance().setStringForKey(key, FormatLocalTime(date));
}

std::optional<double> SecondsSince(std::string_view key) {
  const std::optional<SaveDate> date = LoadDate(key);
  if (!date) return std::nullopt;
  return SecondsBetween(*date, Now());
}

}  // namespace lw
