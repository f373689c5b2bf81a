/*
 * Wraps the preferences store in typed getters and setters with a default for absent keys. Only
 * integers, floats and strings reach the store: a bool travels as an integer and a double as a
 * float. The object has no state of its own in these methods, so each call goes to the store.
 */
#include "core/user_default.h"

#include "engine/platform/preferences.h"
#include "engine/run_state.h"

namespace lw {

UserDefault& UserDefault::getInstance() { return RunState<UserDefault>(); }

bool UserDefault::HasKey(std::string_view key) const { return Prefs().Has(key); }

bool UserDefault::getBoolForKey(std::string_view key, bool defaultValue) const {
  // Any stored integer other than 0 reads as true, not just the 1 that setBoolForKey writes.
  return getIntegerForKey(key, defaultValue ? 1 : 0) != 0;
}

int UserDefault::getIntegerForKey(std::string_view key, int defaultValue) const {
  return Prefs().GetInt(key, defaultValue);
}

float UserDefault::getFloatForKey(std::string_view key, float defaultValue) const {
  return Prefs().GetFloat(key, defaultValue);
}

double UserDefault::getDoubleForKey(std::string_view key, double defaultValue) const {
  // Asks for the key first so that an absent one returns the default at full double precision;
  // passing it through getFloatForKey would narrow it.
  return HasKey(key) ? getFloatForKey(key, static_cast<float>(defaultValue)) : defaultValue;
}

std::string UserDefault::getStringForKey(std::string_view key, std::string_view defaultValue) const {
  return Prefs().GetString(key, defaultValue);
}

void UserDefault::setBoolForKey(std::string_view key, bool value) { setIntegerForKey(key, value ? 1 : 0); }

void UserDefault::setIntegerForKey(std::string_view key, int value) { Prefs().SetInt(key, value); }

void UserDefault::setFloatForKey(std::string_view key, float value) { Prefs().SetFloat(key, value); }

void UserDefault::setDoubleForKey(std::string_view key, double value) {
  // Keeps about 7 significant digits: 16777217 is stored as 16777216. Amounts that must stay exact
  // need another form, such as a string.
  setFloatForKey(key, static_cast<float>(value));
}

void UserDefault::setStringForKey(std::string_view key, std::string_view value) {
  Prefs().SetString(key, value);
}

void UserDefault::DeleteKey(std::string_view key) { Prefs().Delete(key); }

void UserDefault::DeleteAll() { Prefs().DeleteAll(); }

// None of the setters or deletes above calls Flush, so a caller that wants it done at a certain
// moment has to call this.
void UserDefault::SaveAll() { Prefs().Flush(); }

}  // namespace lw
