/*
 * Keeps wall-clock times in UserDefault as local-time text; LoadDate does the parsing and
 * SecondsSince builds on it, so a missing date and an unreadable one both reach the caller as
 * nullopt.
 */
#include "data/state/save_date.h"

#include "core/user_default.h"
#include "data/state/save_string.h"

namespace lw {

std::optional<WallTime> LoadDate(std::string_view key) {
  const std::string text = UserDefault::getInstance().getStringForKey(key);
  if (text.empty()) return std::nullopt;
  const std::optional<WallTime> date = ParseLocalTime(text);
  // Empty text has already returned above, so a key that was never stored is not reported as
  // damage.
  if (!date) ReportDamage(key, text, "not a date");
  return date;
}

void StoreDate(std::string_view key, WallTime date) {
  UserDefault::getInstance().setStringForKey(key, FormatLocalTime(date));
}

std::optional<double> SecondsSince(std::string_view key) {
  const std::optional<WallTime> date = LoadDate(key);
  if (!date) return std::nullopt;
  return SecondsBetween(*date, Now());
}

bool IsNewDaySince(WallTime date) {
  const CalendarTime then = LocalCalendar(date), today = LocalCalendar(Now());
  return today.year > then.year || today.dayOfYear > then.dayOfYear;
}

}  // namespace lw
