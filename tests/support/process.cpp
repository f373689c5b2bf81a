/*
 * Runs a child program with its three standard streams on socket pairs and collects what it
 * prints. Reading goes through Pump, which waits for either output and appends to outcome_;
 * ReadLine takes lines from there and AwaitOnStderr searches it. Wait pumps until both outputs
 * have ended and then reaps the child. After that pid_ is 0, which keeps Signal and the destructor
 * away from a process number that may be in use again.
 */
#include "support/process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <poll.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <stdexcept>
#include <utility>

namespace lw::test {
namespace {

// Limits each single wait in Pump, not the whole run: a slow program that keeps printing goes on.
constexpr int kLongestSilenceMs = 180'000;

void Close(int& descriptor) {
  if (descriptor >= 0) close(std::exchange(descriptor, -1));
}

// At the end of the stream, or on an error, the descriptor becomes -1, which poll ignores and Pump
// takes as ended.
void Drain(int& descriptor, std::string& into) {
  std::array<char, 4096> chunk;
  const ssize_t count = read(descriptor, chunk.data(), chunk.size());
  if (count <= 0) return Close(descriptor);
  into.append(chunk.data(), static_cast<std::size_t>(count));
}

}  // namespace

Process::Process(std::vector<std::string> arguments) {
  // Sockets, because writing to a pipe whose reader has ended would kill the test.
  std::array<std::array<int, 2>, 3> streams{};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (int stream = 0; stream < std::ssize(streams); ++stream) {
    // Close-on-exec leaves the child only the copies made by dup2. If it inherited our end of its
    // input, closing in_ would not end that input.
    socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, streams[stream].data());
    posix_spawn_file_actions_adddup2(&actions, streams[stream][1], stream);
  }
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  const int error = posix_spawnp(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);

  // While the parent held these ends open, the outputs would never report their end and Pump would
  // wait in vain.
  for (auto& ends : streams) Close(ends[1]);
  if (error != 0) {
    for (auto& ends : streams) Close(ends[0]);
    throw std::runtime_error("cannot run " + arguments[0]);
  }
  in_ = streams[STDIN_FILENO][0];
  out_ = streams[STDOUT_FILENO][0];
  err_ = streams[STDERR_FILENO][0];
}

Process::~Process() {
  Signal(SIGTERM);
  for (int* descriptor : {&in_, &out_, &err_}) Close(*descriptor);
  if (pid_ > 0) waitpid(pid_, nullptr, 0);
}

void Process::Write(std::string_view input) { send(in_, input.data(), input.size(), MSG_NOSIGNAL); }

void Process::Signal(int signal) const {
  if (pid_ > 0) kill(pid_, signal);
}

// False once both outputs have ended.
bool Process::Pump() {
  if (out_ < 0 && err_ < 0) return false;
  std::array<pollfd, 2> outputs{{{.fd = out_, .events = POLLIN}, {.fd = err_, .events = POLLIN}}};
  if (poll(outputs.data(), outputs.size(), kLongestSilenceMs) == 0) {
    Signal(SIGKILL);
    throw std::runtime_error("the program hangs; stderr:\n" + outcome_.err);
  }
  if (outputs[0].revents != 0) Drain(out_, outcome_.out);
  if (outputs[1].revents != 0) Drain(err_, outcome_.err);
  return true;
}

std::string Process::ReadLine() {
  while (outcome_.out.find('\n') == std::string::npos) {
    if (!Pump()) throw std::runtime_error("the program ended without a line; stderr:\n" + outcome_.err);
  }
  std::string line = outcome_.out.substr(0, outcome_.out.find('\n'));
  // Takes the newline too: "a\nb" answers "a" and leaves "b".
  outcome_.out.erase(0, line.size() + 1);
  return line;
}

void Process::AwaitOnStderr(std::string_view text) {
  while (outcome_.err.find(text, errSeen_) == std::string::npos) {
    if (!Pump())
      throw std::runtime_error(fmt::format("the program never said \"{}\":\n{}", text, outcome_.err));
  }
  // Moves past the match, so a second call with the same text needs it printed again.
  errSeen_ = outcome_.err.find(text, errSeen_) + text.size();
}

Process::Outcome Process::Wait() {
  while (Pump()) continue;
  int status = 0;
  waitpid(std::exchange(pid_, 0), &status, 0);
  outcome_.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
  return outcome_;
}

Process::Outcome Process::Finish(std::string_view input) {
  Write(input);
  Close(in_);
  return Wait();
}

int Process::FinishOrKill(std::string_view input, int call) {
  if (ptrace(PTRACE_ATTACH, pid_, nullptr, nullptr) != 0)
    throw std::runtime_error("this system does not let a process trace its child");
  int status = 0;
  waitpid(pid_, &status, 0);
  Write(input);
  Close(in_);

  // The program stops on entering a call and again on leaving it.
  int stops = 0;
  // Odd counts are entries and even ones exits. With call 1 the loop ends at 3 stops: into and out
  // of call 0, then into call 1, which answers 1. A program that ends earlier breaks the loop, and
  // the answer is below `call`.
  for (; stops / 2 < call || stops % 2 == 0; ++stops) {
    ptrace(PTRACE_SYSCALL, pid_, nullptr, nullptr);
    waitpid(pid_, &status, 0);
    if (!WIFSTOPPED(status) || WSTOPSIG(status) != SIGTRAP) break;
  }
  // A stop for anything but SIGTRAP is a signal of the program's own, such as SIGSEGV.
  const bool failed = WIFSTOPPED(status) ? WSTOPSIG(status) != SIGTRAP : status != 0;
  if (WIFSTOPPED(status)) {
    Signal(SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  pid_ = 0;
  if (failed) throw std::runtime_error("the program failed by itself");
  return stops / 2;
}

}  // namespace lw::test
