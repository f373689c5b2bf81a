// Turns SIGINT, SIGTERM and SIGHUP into a request to quit, so that the game ends as if its window were
// closed.
#pragma once

namespace lw {

// For the rest of the process. A signal also ends the standard input. A closed pipe or a file-size limit no
// longer kills the process either: the write fails.
void CatchQuitSignals();
[[nodiscard]] bool QuitSignalled();

}  // namespace lw
