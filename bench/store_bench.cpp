// What a flush costs the frame that asks for it. Most of it is the disk's time to sync.
#include <benchmark/benchmark.h>

#include "support/test_platform.h"

namespace lw {
namespace {

void FlushOneChangeAmong500Keys(benchmark::State& state) {
  const test::TestPlatform platform;
  for (int key = 0; key < 500; ++key) Prefs().SetString(std::to_string(key), std::string(200, 'x'));
  Prefs().Flush();
  int coins = 0;
  for ([[maybe_unused]] auto iteration : state) {
    Prefs().SetInt("coins", ++coins);
    Prefs().Flush();
  }
}
BENCHMARK(FlushOneChangeAmong500Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace lw
