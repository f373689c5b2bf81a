/*
 * Converts pictures in parallel and leaves alone those whose SVG text equals the copy kept in the
 * cache. Worker threads draw picture numbers from a shared counter, and each conversion runs as a
 * child process. The cache entry acts as the mark of a finished conversion, so the order of the
 * file operations matters. A separate check reads index files to find a path claimed twice.
 */
#include "art/bake.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <future>
#include <map>

#include "files.h"

#include <fmt/format.h>

namespace lw::tools {
namespace {

namespace fs = std::filesystem;

// The strings are taken by value because posix_spawnp wants an array of mutable pointers, which
// must stay valid during the call.
void Convert(std::string svg, std::string png) {
  std::string program = "rsvg-convert", outputFlag = "--output";
  char* arguments[] = {program.data(), outputFlag.data(), png.data(), svg.data(), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ) != 0) {
    throw std::runtime_error("cannot run rsvg-convert; is librsvg2-bin installed?");
  }
  int status = 0;
  // A status other than 0 covers both a failing exit code and a death by signal.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("cannot convert " + svg);
}

bool BakeIfChanged(const Picture& picture, const fs::path& output, const fs::path& cache) {
  const fs::path png = output / (picture.path + ".png");
  const fs::path baked = cache / (picture.path + ".svg");
  if (fs::exists(png) && fs::exists(baked) && ReadFile(baked) == picture.svg) return false;

  // The cache entry appears last, so an interrupted build converts the picture again.
  const fs::path pending = cache / (picture.path + ".pending.svg");
  // The old entry must go first. Otherwise a stop halfway through turning red into blue, followed
  // by a return to red, would find a matching entry beside the wrong PNG.
  fs::remove(baked);
  WriteFile(pending, picture.svg);
  fs::create_directories(png.parent_path());
  Convert(fs::absolute(pending), png);
  fs::rename(pending, baked);
  return true;
}

}  // namespace

size_t Bake(const std::vector<Picture>& pictures, const fs::path& output, const fs::path& cache) {
  std::atomic<size_t> next = 0, converted = 0;
  std::vector<std::future<void>> workers(std::max(1u, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      // The atomic increment hands each index to one worker. Paths must be distinct, since nothing
      // guards two workers that write the same files.
      for (size_t i = next++; i < pictures.size(); i = next++) {
        if (BakeIfChanged(pictures[i], output, cache)) ++converted;
      }
    });
  }
  // Passes on an exception thrown by a worker. The remaining futures then wait in their
  // destructors, so the captured locals outlive the threads.
  for (auto& worker : workers) worker.get();
  return converted;
}

void CheckDistinct(const std::vector<fs::path>& indexes) {
  std::map<std::string, std::string> sheetOf;
  for (const fs::path& index : indexes) {
    const std::string sheet = index.stem();
    std::istringstream lines(ReadFile(index));
    for (std::string path, rest; lines >> path && std::getline(lines, rest);) {
      if (const auto [first, isNew] = sheetOf.emplace(path, sheet); !isNew) {
        throw std::runtime_error(
            fmt::format("picture \"{}\" is drawn in sheets {} and {}", path, first->second, sheet));
      }
    }
  }
}

}  // namespace lw::tools
