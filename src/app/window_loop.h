// Plays an application in a window, in real time.
#pragma once

namespace lw {

class Application;

// Returns when the window is closed or a quit signal comes; quitting is left to the caller. Throws, before
// the game starts, when there is no display.
void RunInWindow(Application& application);

}  // namespace lw
