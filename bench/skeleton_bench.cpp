/*
 * Times the drawing of 60 skeletons that share one figure and play three clips in turn. Loading
 * and stepping happen before the loop.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/skeleton.h"
#include "support/test_engine.h"

namespace lw {
namespace {

void DrawSixtyMiners(benchmark::State& state) {
  constexpr int kMiners = 60;
  constexpr const char* kClips[] = {"zou", "wk", "by"};
  test::TestEngine engine;
  std::vector<Skeleton*> miners;
  for (int i = 0; i < kMiners; ++i) {
    miners.push_back(&engine.AddRoot().Add<Skeleton>("miner/miner_1100", kClips[i % 3]));
    // One step after each miner, so that those with the same clip are not in step: miner 0 is
    // three steps ahead of miner 3.
    engine.Step();
  }
  const Surface surface{.toScreen = {.origin = {kScreenSize / 2.0F, 0}}};
  DrawList list;
  for ([[maybe_unused]] auto iteration : state) {
    list.Clear();
    for (Skeleton* miner : miners) miner->Draw(list, surface);
  }
}
BENCHMARK(DrawSixtyMiners)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
