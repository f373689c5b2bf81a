// The mining game's typed view of the preferences store. It keeps no copy of any value, and only SaveAll
// writes to disk.
#pragma once

#include <string>
#include <string_view>

#include "core/game_const.h"
#include "core/game_save_key.h"

namespace lw {

class UserDefault {
 public:
  static UserDefault& getInstance();

  [[nodiscard]] bool HasKey(std::string_view key) const;
  [[nodiscard]] bool getBoolForKey(std::string_view key, bool defaultValue = false) const;
  [[nodiscard]] int getIntegerForKey(std::string_view key, int defaultValue = 0) const;
  [[nodiscard]] float getFloatForKey(std::string_view key, float defaultValue = 0) const;
  [[nodiscard]] double getDoubleForKey(std::string_view key, double defaultValue = 0) const;
  [[nodiscard]] std::string getStringForKey(std::string_view key, std::string_view defaultValue = {}) const;

  void setBoolForKey(std::string_view key, bool value);
  void setIntegerForKey(std::string_view key, int value);
  void setFloatForKey(std::string_view key, float value);
  // The store holds floats only: the precision beyond one is lost.
  void setDoubleForKey(std::string_view key, double value);
  void setStringForKey(std::string_view key, std::string_view value);

  void DeleteKey(std::string_view key);
  void DeleteAll();
  // Inside a FlushHold (engine/platform/preferences.h) the flush waits for the end of the hold.
  void SaveAll();
};

}  // namespace lw
