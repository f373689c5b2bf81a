/*
 * Turns test options into platform options, and imitates a new process within the running one.
 */
#include "support/test_platform.h"

#include "engine/run_state.h"

namespace lw::test {

Platform::Options PlatformOptions(const TestOptions& options, const std::filesystem::path& dataDir) {
  return {.dataDir = dataDir,
          .resourcesDir = LODEWORKS_RESOURCES,
          .settingsJson = options.settings,
          .language = options.language,
          .seed = options.seed,
          .now = ParseLocalTime(options.now).value(),
          .headless = true};
}

// folder_ is declared before platform_, so its path exists when the options are made.
TestPlatform::TestPlatform(const Options& options) : platform_(PlatformOptions(options, folder_.Path())) {}

void TestPlatform::Restart() {
  ClearRunState();
  platform_.ReloadPreferences();
}

}  // namespace lw::test
