// The three channels of the log, for a finished text.
#pragma once

#include "engine/platform/log.h"

namespace lw {

struct GameLog {
  static void Log(std::string_view message) { WriteLog(LogLevel::Debug, message); }
  static void Alert(std::string_view message) { WriteLog(LogLevel::Warning, message); }
  static void Error(std::string_view message) { WriteLog(LogLevel::Error, message); }
};

}  // namespace lw
