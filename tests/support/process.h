// A program that a test runs and talks to. One that is still running at the end is stopped.
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

namespace lw::test {

class Process {
 public:
  struct Outcome {
    int exitCode = 0;  // minus the signal's number when one ended it
    std::string out;
    std::string err;
  };

  // To change the environment, run it through `env`.
  explicit Process(std::vector<std::string> arguments);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  void Write(std::string_view input);
  void Signal(int signal) const;

  // These block, and throw when the program ends first or stays silent for minutes.
  std::string ReadLine();
  // Until stderr holds the text, after what the previous call found.
  void AwaitOnStderr(std::string_view text);
  // Until the program ends. `out` is what `ReadLine` has not taken.
  Outcome Wait();
  // Writes the last input, ends it and waits.
  Outcome Finish(std::string_view input = {});
  // As `Finish`, but the program is killed as it enters its system call number `call`, counted from the last
  // input on. Answers how many calls it got through. The program must be waiting for input.
  int FinishOrKill(std::string_view input, int call);

 private:
  bool Pump();

  pid_t pid_ = 0;
  int in_ = -1;
  int out_ = -1;
  int err_ = -1;
  Outcome outcome_;
  std::size_t errSeen_ = 0;
};

}  // namespace lw::test
