#include "engine/platform/quit_signals.h"

#include <atomic>
#include <csignal>

namespace lw {
namespace {

std::atomic<bool> signalled = false;

}  // namespace

void CatchQuitSignals() {
  struct sigaction action {};
  action.sa_handler = [](int) { signalled = true; };
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
  for (const int signal : {SIGPIPE, SIGXFSZ}) std::signal(signal, SIG_IGN);
}

bool QuitSignalled() { return signalled; }

}  // namespace lw
