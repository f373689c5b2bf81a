#include "engine/scene/handle.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace lw {
namespace {

struct Generations {
  std::deque<std::uint32_t> counters;
  std::vector<std::uint32_t*> unused;
};

// Never destroyed: a handle may be read as late as the destructors of statics.
Generations& AllGenerations() {
  static Generations& generations = *new Generations;
  return generations;
}

std::uint32_t* TakeGeneration() {
  auto& [counters, unused] = AllGenerations();
  if (unused.empty()) return &counters.emplace_back();
  std::uint32_t* counter = unused.back();
  unused.pop_back();
  return counter;
}

}  // namespace

Tracked::Tracked() : generation_(TakeGeneration()) {}

Tracked::~Tracked() {
  ++*generation_;
  AllGenerations().unused.push_back(generation_);
}

void detail::ThrowEmptyHandle() { throw std::logic_error("an empty handle was used"); }

}  // namespace lw
