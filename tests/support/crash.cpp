/*
 * Forks a child that offers itself for tracing and stops, then moves it from one system call stop
 * to the next and kills it at the chosen one. The wait status after each move tells whether the
 * work ended, failed or is still under way.
 */
#include "support/crash.h"

#include <sys/ptrace.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <stdexcept>

namespace lw::test {
namespace {

[[noreturn]] void RunTraced(const std::function<void()>& work) noexcept {
  if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(1);
  // Gives the parent its chance to take control; without this stop the work could run on before
  // anyone counts.
  raise(SIGSTOP);
  work();
  // Leaves without the exit handlers and stream buffers that the child inherited from the test
  // process.
  _exit(0);
}

}  // namespace

bool KillAtSystemCall(int call, const std::function<void()>& work) {
  const pid_t child = fork();
  if (child < 0) throw std::runtime_error("cannot fork");
  if (child == 0) RunTraced(work);

  int status = 0;
  waitpid(child, &status, 0);
  if (!WIFSTOPPED(status)) throw std::runtime_error("this system does not let a process trace its child");

  // The child stops on entering a call and again on leaving it.
  bool failed = false;
  // Even stops are entries: for call 1 the stops are 0 entering, 1 leaving and 2 entering the
  // second call, where the loop ends.
  for (int stop = 0; stop <= 2 * call && !failed; ++stop) {
    ptrace(PTRACE_SYSCALL, child, nullptr, nullptr);
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return false;
    if (!WIFSTOPPED(status)) throw std::runtime_error("the work failed by itself");
    // A stop by any other signal, such as SIGSEGV or SIGABRT, comes from the work itself.
    failed = WSTOPSIG(status) != SIGTRAP;
  }
  kill(child, SIGKILL);
  waitpid(child, &status, 0);
  if (failed) throw std::runtime_error("the work crashed by itself");
  return true;
}

}  // namespace lw::test
