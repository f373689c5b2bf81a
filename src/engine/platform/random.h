// Seeded chance. The rules draw from one stream and decoration from another, so that a particle more or
// less never changes what a chest holds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace lw {

// The same seed gives the same numbers with every compiler.
class RandomStream {
 public:
  explicit RandomStream(std::uint64_t seed);
  ~RandomStream();

  void Seed(std::uint64_t seed);
  // `min` when the range is empty.
  int Int(int min, int maxExclusive);
  // Both ends included.
  float Float(float min, float max);
  // From 0 to 1, both included.
  float Value();
  // One of `choices`, which must not be empty.
  template <class T>
  const T& OneOf(const std::vector<T>& choices) {
    return choices.at(Int(0, static_cast<int>(choices.size())));
  }

 private:
  struct Generator;
  std::unique_ptr<Generator> generator_;
};

[[nodiscard]] RandomStream& GameRandom();
// For particles, shakes and whatever else has no bearing on the game's state.
[[nodiscard]] RandomStream& CosmeticRandom();

inline int RandomInt(int min, int maxExclusive) { return GameRandom().Int(min, maxExclusive); }
inline float RandomFloat(float min, float max) { return GameRandom().Float(min, max); }
inline float RandomValue() { return GameRandom().Value(); }

}  // namespace lw
