// Script mode: a line is one command, answered at once by one line of JSON. README.md lists the commands.
#pragma once

#include <iosfwd>

namespace lw {

class Application;

// Runs until `quit`, the end of the input or a quit signal, and returns whether every command succeeded. An
// exception from the game's own code is answered like any error, and then passed on.
[[nodiscard]] bool RunScript(Application& application, std::istream& commands, std::ostream& answers);

}  // namespace lw
