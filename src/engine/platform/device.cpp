/*
 * Turns language tags and locale names into a Language, keeps what the game asks of the device,
 * and answers questions about the hardware and the network. The setters and OpenUrl write to the
 * one DeviceState that Device() hands out, so a request can be read back even when nothing acts on
 * it. The hardware queries keep no state and ask the system on each call.
 */
#include "engine/platform/device.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>
#include <memory>

#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/platform.h"
#include "engine/run_state.h"

namespace lw {
namespace {

// "zh_CN.UTF-8" gives {"zh", "cn"}.
std::vector<std::string> Subtags(std::string_view tag) {
  // Starting with one empty subtag keeps front() valid even for an empty tag.
  std::vector<std::string> subtags(1);
  for (const char c : tag.substr(0, tag.find_first_of(".@"))) {
    if (c == '-' || c == '_') {
      subtags.emplace_back();
    } else {
      subtags.back() += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
  }
  return subtags;
}

// The first subtag that decides wins, so "zh-Hant-CN" is traditional although "cn" follows. "zh"
// itself matches neither list.
Language ChineseVariant(const std::vector<std::string>& subtags) {
  for (const std::string& tag : subtags) {
    if (tag == "hans" || tag == "chs" || tag == "cn" || tag == "sg") return Language::ChineseSimplified;
    if (tag == "hant" || tag == "cht" || tag == "tw" || tag == "hk" || tag == "mo")
      return Language::ChineseTraditional;
  }
  return Language::Chinese;
}

}  // namespace

Language LanguageFromTag(std::string_view tag) {
  // "C" and "POSIX" are the names of the untranslated locale, so they count as English.
  static constexpr std::pair<std::string_view, Language> kCodes[] = {
      {"en", Language::English}, {"c", Language::English},  {"posix", Language::English},
      {"ar", Language::Arabic},  {"fr", Language::French},  {"de", Language::German},
      {"ru", Language::Russian}, {"ja", Language::Japanese}};
  const auto subtags = Subtags(tag);
  if (subtags.front() == "zh") return ChineseVariant(subtags);
  for (const auto& [code, language] : kCodes) {
    if (subtags.front() == code) return language;
  }
  return Language::Other;
}

std::string LocaleLanguageTag() {
  // The order is the precedence that POSIX gives these variables. An empty one counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (const char* value = std::getenv(name); value && *value) return value;
  }
  return "en";
}

DeviceState& Device() { return RunState<DeviceState>(); }

int TargetFrameRate() { return Device().targetFrameRate; }

void SetTargetFrameRate(int framesPerSecond) {
  Device().targetFrameRate = framesPerSecond > 0 ? framesPerSecond : kDefaultFrameRate;
}

int QualityLevel() { return Device().qualityLevel; }
void SetQualityLevel(int level) { Device().qualityLevel = std::clamp(level, 0, kQualityLevelCount - 1); }
void SetOrientation(Orientation orientation) { Device().orientation = orientation; }
void SetNeverSleep(bool neverSleep) { Device().neverSleep = neverSleep; }
void SetMultiTouch(bool enabled) { Device().multiTouch = enabled; }
void Vibrate() { ++Device().vibrations; }

int SystemMemoryMegabytes() { return SDL_GetSystemRAM(); }
int ProcessorCount() { return SDL_GetCPUCount(); }

int ProcessorMegahertz() {
  // The kernel gives kilohertz: "3600000" becomes 3600. Text that is no number gives 0, as a
  // missing file does.
  const auto kilohertz = ReadFile("/sys/devices/system/cpu/cpu0/cpufreq/cpuinfo_max_freq");
  return kilohertz ? std::atoi(kilohertz->c_str()) / 1000 : 0;
}

Reachability InternetReachability() {
  if (IsHeadless()) return Reachability::LocalNetwork;
  ifaddrs* first = nullptr;
  if (getifaddrs(&first) != 0) return Reachability::None;
  // Frees the whole list on return, so no link or name from it may be kept.
  const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> owner(first, freeifaddrs);

  Reachability best = Reachability::None;
  for (const ifaddrs* link = first; link; link = link->ifa_next) {
    // An entry may come without an address, so that is tested before the family is read.
    if (!link->ifa_addr || (link->ifa_flags & IFF_LOOPBACK) || !(link->ifa_flags & IFF_RUNNING)) continue;
    if (link->ifa_addr->sa_family != AF_INET && link->ifa_addr->sa_family != AF_INET6) continue;
    // Linux names mobile broadband interfaces in this way, as in "wwan0" or "wwp0s20u4".
    const bool modem = std::string_view(link->ifa_name).starts_with("ww");
    // Relies on the order of the enumerators: a local link beats a modem, and either beats None.
    best = std::max(best, modem ? Reachability::CarrierNetwork : Reachability::LocalNetwork);
  }
  return best;
}

void OpenUrl(std::string_view url) {
  // The desktop would as readily run a local file, or take the text for an option.
  if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
    LogWarning("Not a web or mail address: \"{}\"", url);
    return;
  }
  // The stored copy also supplies the terminating null that SDL needs and a string_view need not
  // have.
  const std::string& address = Device().openedUrls.emplace_back(url);
  if (!IsHeadless() && SDL_OpenURL(address.c_str()) != 0) LogError("Cannot open {}: {}", url, SDL_GetError());
}

}  // namespace lw
