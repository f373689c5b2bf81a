/*
 * Formats each message as one entry and sends it to a bounded list in memory, to a file if a
 * LogFile is alive, and to stderr if it is a Problem or the log is verbose. All of them share one
 * Log behind one mutex. The public functions and LogFile take that mutex, while Append and Rotate
 * expect it to be held already.
 */
#include "engine/platform/log.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <fstream>
#include <mutex>

#include "engine/platform/clock.h"

namespace lw {
namespace {

constexpr std::size_t kRecentLines = 1000;

// Not run state: the log is still written while a run is being cleared.
struct Log {
  std::mutex mutex;
  std::deque<std::string> recent;
  std::ofstream file;
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::uintmax_t limit = 0;
  bool verbose = false;

  void Append(std::string_view line) {
    if (!file.is_open()) return;
    // Cutting the message to half the limit leaves room for the time stamp, so that with the
    // default limit an entry fits into a fresh file.
    const std::string entry =
        fmt::format("{} {}\n", FormatLocalTime(WallClock().Now()), line.substr(0, limit / 2));
    // Checked before writing: with a limit of 1000, a size of 950 and an entry of 60, the file is
    // rotated first.
    if (size + entry.size() > limit) Rotate();
    // A failed write leaves the stream in an error state that would swallow all later entries.
    file.clear();
    file << entry << std::flush;
    size += entry.size();
  }

  void Rotate() {
    file.close();
    // If the rename fails, the file is emptied all the same, so it stays within its limit.
    std::error_code ignored;
    std::filesystem::rename(path, path.string() + ".old", ignored);
    file.open(path, std::ios::trunc);
    size = 0;
  }
};

Log& TheLog() {
  static Log log;
  return log;
}

std::string_view NameOf(LogLevel level) {
  if (level == LogLevel::Debug) return "debug";
  return level == LogLevel::Warning ? "warning" : "error";
}

void PrintLine(std::string line) {
  std::replace(line.begin(), line.end(), '\n', ' ');
  std::fprintf(stderr, "%s\n", line.c_str());
}

}  // namespace

void WriteLog(LogLevel level, std::string_view message) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  std::string line = fmt::format("{}: {}", NameOf(level), message);
  if (level == LogLevel::Problem) {
    PrintLine(fmt::format("lodeworks: {}", message));
  } else if (log.verbose) {
    PrintLine(line);
  }
  log.Append(line);
  if (log.recent.size() == kRecentLines) log.recent.pop_front();
  log.recent.push_back(std::move(line));
}

std::vector<std::string> RecentLog() {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  return {log.recent.begin(), log.recent.end()};
}

bool RecentLogContains(std::string_view text) {
  // Works on a copy and must not hold the mutex itself, since RecentLog locks it.
  const auto lines = RecentLog();
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void ClearRecentLog() {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  log.recent.clear();
}

LogFile::LogFile(const std::filesystem::path& path, bool verbose, std::uintmax_t limit) {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  std::error_code error;
  // Content from earlier runs is appended to, so it counts towards the limit.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  log.size = error ? 0 : size;
  log.path = path;
  log.limit = limit;
  log.verbose = verbose;
  log.recent.clear();
  log.file.open(path, std::ios::app);
}

LogFile::~LogFile() {
  Log& log = TheLog();
  const std::lock_guard lock(log.mutex);
  // From here Append does nothing, but the recent lines are still kept.
  log.file.close();
  log.verbose = false;
}

}  // namespace lw
