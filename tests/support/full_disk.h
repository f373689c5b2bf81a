// While it lives, no file of this process grows beyond a size. Unlike permissions, that binds root too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace lw::test {

class FullDisk {
 public:
  explicit FullDisk(rlim_t bytesPerFile = 0) : handler_(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &before_);
    const rlimit limit{bytesPerFile, before_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &before_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  void (*handler_)(int);
  rlimit before_{};
};

}  // namespace lw::test
