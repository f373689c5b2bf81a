// What it costs to fill a draw list, apart from walking the scene.
#include <benchmark/benchmark.h>

#include "engine/render/text_block.h"
#include "support/test_platform.h"

namespace lw {
namespace {

constexpr TextStyle kCounterStyle{.size = 24, .outline = 2.4F};
constexpr Rect kCounterArea{{-60, -20}, {60, 20}};

// 60 figures of ten turned parts, each followed by an outlined counter.
void DrawFiguresAndCounters(benchmark::State& state) {
  const test::TestPlatform platform;
  const Sprite part = MakeSprite("part", Bitmap(40, 40, {255, 255, 255, 255}));
  TextBlock counter;
  // Shaped and arranged once, outside the loop: only drawing is timed here, while
  // DrawChangedCounter pays for all three steps in each iteration.
  counter.Shape("12.4K", kCounterStyle, Face::Main);
  counter.Arrange(kCounterArea);
  std::vector<Surface> figures;
  for (int i = 0; i < 60; ++i) figures.push_back({Affine::From({i * 12, i * 21, 0}, {0, 0, i}, Vec3(1))});

  DrawList list;
  for (auto _ : state) {
    list.Clear();
    for (const Surface& figure : figures) {
      // The parts are 20 by 20 and rise in steps of 4, so they overlap: ten of them reach from y =
      // 0 to 9 * 4 + 20 = 56.
      for (int i = 0; i < 10; ++i) list.AddSprite(figure, part, {{0, i * 4}, {20, i * 4 + 20}});
      counter.Draw(list, figure, {});
    }
  }
  // The list is cleared at the start of an iteration, so this is the count of the last one and not
  // a sum.
  state.counters["drawCalls"] = list.DrawCalls();
}
BENCHMARK(DrawFiguresAndCounters)->Unit(benchmark::kMicrosecond);

void DrawChangedCounter(benchmark::State& state) {
  const test::TestPlatform platform;
  TextBlock counter;
  DrawList list;
  int value = 0;
  for (auto _ : state) {
    // The text differs from that of the iteration before: 1.4K, 2.4K, up to 999.4K, then 0.4K.
    counter.Shape(fmt::format("{}.4K", ++value % 1000), kCounterStyle, Face::Main);
    counter.Arrange(kCounterArea);
    list.Clear();
    counter.Draw(list, {Affine{.origin = {360, 640, 0}}}, {});
  }
}
BENCHMARK(DrawChangedCounter)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
