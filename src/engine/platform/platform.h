// Owns everything that a run takes from the machine, and backs the accessors `Prefs()`, `AppSettings()`,
// `Assets()`, `DataDir()`, `Clock()`, `Speaker()` and the random streams. There is one at a time.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/clock.h"

namespace lw {

class Platform {
 public:
  struct Options {
    std::filesystem::path dataDir;  // made when absent
    std::filesystem::path resourcesDir;
    std::filesystem::path settingsFile;  // laid over the shipped settings, when given
    std::string settingsJson;            // laid over both, when given
    std::string language;                // a tag; empty for the locale's
    std::optional<std::uint64_t> seed;
    std::optional<WallTime> now;  // where the wall clock starts
    bool headless = false;        // no window, sound or browser, and a virtual clock
    bool verbose = false;
  };

  // Throws, with the save untouched, when resources or settings are unusable or the data folder is in use.
  explicit Platform(const Options& options);
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;
  // Clears the run state while the accessors still work. It does not flush the store: quitting does.
  ~Platform();

  // Drops the values in memory for those in the file.
  void ReloadPreferences();

  struct Parts;

 private:
  std::unique_ptr<Parts> parts_;
};

// True in script mode, in tests, and when there is no platform.
[[nodiscard]] bool IsHeadless();

}  // namespace lw
