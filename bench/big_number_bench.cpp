// The arithmetic that the mine runs every frame, one operation to an iteration.
#include <benchmark/benchmark.h>

#include "core/big_number.h"
#include "engine/platform/random.h"

namespace lw {
namespace {

// The number of prepared inputs that the timed loop goes round. As it is a constant power of two,
// the wrap in Measure compiles to a mask and not to a slow division.
constexpr std::size_t kCount = 4096;

// Spread evenly over the orders of magnitude from 1 to 1e16.
std::vector<double> VariedValues(std::uint64_t seed) {
  RandomStream random(seed);
  std::vector<double> values(kCount);
  // The exponent is drawn evenly, not the value: 3.5 gives about 3162. Evenly drawn values would
  // nearly all lie close to 1e16.
  for (double& value : values) value = std::pow(10.0, random.Float(0, 16));
  return values;
}

template <class Operand, class Operation>
void Measure(benchmark::State& state, Operation operation) {
  // All inputs are built before the loop, so that neither the random numbers nor the conversions
  // are timed.
  const std::vector<double> first = VariedValues(1), second = VariedValues(2);
  const std::vector<BigNumber> receivers(first.begin(), first.end());
  const std::vector<Operand> operands(second.begin(), second.end());
  std::size_t i = 0;
  for (auto _ : state) {
    auto result = operation(receivers[i], operands[i]);
    // Without this the compiler could drop an operation whose result nobody reads.
    benchmark::DoNotOptimize(result);
    i = (i + 1) % kCount;
  }
}

void BigNumberAdd(benchmark::State& state) {
  Measure<BigNumber>(state, [](BigNumber a, const BigNumber& b) { return a.Add(b); });
}
BENCHMARK(BigNumberAdd);

void BigNumberMultiply(benchmark::State& state) {
  Measure<double>(state, [](const BigNumber& a, double factor) { return a.Multiply(factor); });
}
BENCHMARK(BigNumberMultiply);

void BigNumberCompare(benchmark::State& state) {
  Measure<BigNumber>(state, [](const BigNumber& a, const BigNumber& b) { return a.IsBiggerThan(b); });
}
BENCHMARK(BigNumberCompare);

}  // namespace
}  // namespace lw
