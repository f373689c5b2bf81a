// The whole program, from its arguments to its exit code.
#pragma once

#include "app/application.h"

namespace lw {

// Every failure is one line on stderr and exit code 1.
[[nodiscard]] int RunProgram(int argc, const char* const* argv, const SceneRegistrar& registerScenes);

}  // namespace lw
