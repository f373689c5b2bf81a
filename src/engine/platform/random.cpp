#include "engine/platform/random.h"

#include <cmath>
#include <random>

namespace lw {

// The standard fixes this engine's output but not that of its distributions, so ranges are cut here.
struct RandomStream::Generator : std::mt19937_64 {};

RandomStream::RandomStream(std::uint64_t seed) : generator_(std::make_unique<Generator>()) { Seed(seed); }

RandomStream::~RandomStream() = default;

void RandomStream::Seed(std::uint64_t seed) { generator_->seed(seed); }

int RandomStream::Int(int min, int maxExclusive) {
  if (maxExclusive <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{maxExclusive} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((*generator_)() % count));
}

float RandomStream::Float(float min, float max) { return std::lerp(min, max, Value()); }

float RandomStream::Value() {
  constexpr int kSteps = 1 << 24;  // as many as a float tells apart near 1
  return static_cast<float>(Int(0, kSteps + 1)) / kSteps;
}

}  // namespace lw
