/*
 * Times one engine frame over many objects, a few of them busy, and counts the heap allocations
 * made meanwhile. The count comes from replaced global operators new and delete, which work on
 * malloc and free; the benchmark reads it before and after its loop.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "engine/anim/tween.h"
#include "support/test_engine.h"

namespace {

std::atomic<std::int64_t> allocations = 0;

}  // namespace

// Counts the allocations of the whole benchmark program.
[[gnu::noinline]] void* operator new(std::size_t size) {
  // Threads may allocate at the same time, hence the atomic; relaxed order is enough for a plain
  // total.
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, std::size_t /*size*/) noexcept { std::free(memory); }

namespace lw {
namespace {

constexpr int kObjects = 2000;
constexpr int kBusyEvery = 10;

// Walks out and back for ever; its inner routines and its tweens keep ending and starting anew.
class Pacer : public Component {
 protected:
  void OnFirstUpdate() override { Start(Pace()); }

 private:
  Routine Pace() {
    // The sign flips each round, so the scale aims at 3, then 1, while the walk goes to 100, then
    // -100.
    for (float way = 1;; way = -way) {
      tween::Scale(object(), 2 + way, 1);
      co_await Walk(100 * way);
    }
  }
  Routine Walk(float to) {
    for (float time = 0; time < 1; time += DeltaTime()) {
      // A walk starts at -to, which is where the one before it was heading.
      object().SetPosition(Lerp(-to, to, time), 0);
      co_await NextFrame();
    }
  }
};

void EngineFrame(benchmark::State& state) {
  test::TestEngine engine;
  Object& root = engine.AddRoot();
  for (int i = 0; i < kObjects; ++i) {
    Object& object = root.AddChild("object");
    object.Add<Component>();
    if (i % kBusyEvery == 0) object.Add<Pacer>();
  }
  // Lets the routines start first, so that their first allocations are not counted.
  engine.Wait(5);

  const std::int64_t before = allocations;
  for (auto _ : state) engine.Frame(test::TestEngine::kFrame);
  // Taken before the counters are touched, since adding one allocates too.
  const std::int64_t allocated = allocations - before;
  state.counters["allocations"] = static_cast<double>(allocated);
}
BENCHMARK(EngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lw
