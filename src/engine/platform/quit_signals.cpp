#include "engine/platform/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <csignal>

namespace lw {
namespace {

std::atomic<bool> signalled = false;

void OnQuitSignal(int /*signal*/) {
  const int error = errno;
  signalled = true;
  // A read under way is interrupted; one that is about to begin must not block either.
  if (const int nothing = open("/dev/null", O_RDONLY); nothing > STDIN_FILENO) {
    dup2(nothing, STDIN_FILENO);
    close(nothing);
  }
  errno = error;
}

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = OnQuitSignal;
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool QuitSignalled() { return signalled; }

}  // namespace lw
