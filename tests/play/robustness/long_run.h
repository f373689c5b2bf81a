// The robustness tests are short and always the same. Environment variables make them long, or different:
//
//   LODEWORKS_SEED     another sequence of chance
//   LODEWORKS_ACTIONS  random actions in each random play
//   LODEWORKS_KILLS    kills of each game while it saves
//   LODEWORKS_DAMAGES  damages done to each save key and file
#pragma once

#include <cstdlib>
#include <string>

namespace lw::test {

inline int FromEnvironment(const char* variable, int usual) {
  const char* text = std::getenv(variable);
  return text ? std::stoi(text) : usual;
}

inline int RunSeed() { return FromEnvironment("LODEWORKS_SEED", 1); }

}  // namespace lw::test
