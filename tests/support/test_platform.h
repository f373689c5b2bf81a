// A platform for tests: a temporary data folder, the built resources, a fixed seed and a virtual clock.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/clock.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/preferences.h"
#include "engine/platform/resources.h"

namespace lw::test {

struct TestOptions {
  std::string language = "en";
  std::string settings;                     // a JSON object laid over the shipped settings
  std::string now = "2026-01-15 12:00:00";  // local time
  std::uint64_t seed = 1;
};

[[nodiscard]] Platform::Options PlatformOptions(const TestOptions& options,
                                                const std::filesystem::path& dataDir);

class TestPlatform {
 public:
  using Options = TestOptions;

  explicit TestPlatform(const Options& options = {});

  // As a new process would find things: no run state, and in the store only what was flushed. The clock, the
  // random streams and overridden resources go on.
  void Restart();

 private:
  TemporaryFolder folder_;
  Platform platform_;
};

}  // namespace lw::test
