// The log: a size-limited file in the data folder, echoed to the terminal only when asked for. It may be
// written from any thread, and with no file open.
#pragma once

#include <fmt/format.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class LogLevel { Debug, Warning, Error, Problem };

void WriteLog(LogLevel level, std::string_view message);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Debug, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

// An error that the player must hear of: it is logged, and is also one line on stderr.
template <class... Args>
void ReportProblem(fmt::format_string<Args...> format, Args&&... args) {
  WriteLog(LogLevel::Problem, fmt::vformat(format, fmt::make_format_args(args...)));
}

// The latest lines, oldest first, as "debug: …", "warning: …" or "error: …".
[[nodiscard]] std::vector<std::string> RecentLog();
[[nodiscard]] bool RecentLogContains(std::string_view text);
void ClearRecentLog();

// While it lives, the log also goes to `path`. A full file becomes `path`.old and a new one is begun.
class LogFile {
 public:
  static constexpr std::uintmax_t kDefaultLimit = 1 << 20;

  LogFile(const std::filesystem::path& path, bool verbose, std::uintmax_t limit = kDefaultLimit);
  LogFile(const LogFile&) = delete;
  LogFile& operator=(const LogFile&) = delete;
  ~LogFile();
};

}  // namespace lw
