// The program's flags.
#pragma once

#include <optional>
#include <string>

#include "engine/platform/platform.h"

namespace lw {

struct CommandLine {
  // The data folder is empty when a script is to run in a temporary one.
  Platform::Options platform;
  std::string scene;
  std::optional<std::string> script;  // a file, or "-" for the standard input
  std::string answer;                 // to --help or --version: print it and do nothing else
};

// Fills in the defaults. Throws std::runtime_error, naming the flag, when one is wrong.
[[nodiscard]] CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace lw
