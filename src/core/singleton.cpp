/*
 * Turns type information into readable class names, for naming objects and for the log.
 */
#include "core/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/platform/log.h"

namespace lw::detail {
namespace {

std::string FullName(const std::type_info& type) {
  // __cxa_demangle allocates its result with malloc, so it must be released with free. It gives
  // null on failure, and the raw name is used then.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  return readable ? readable.get() : type.name();
}

}  // namespace

std::string ClassName(const std::type_info& type) {
  const std::string name = FullName(type);
  // Without a colon, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
  // "lw::Stage" gives "Stage".
  return name.substr(name.rfind(':') + 1);
}

void LogAwake(const std::type_info& type) { LogDebug("{} Awake Completed!", FullName(type)); }

}  // namespace lw::detail
