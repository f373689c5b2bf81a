// Facts about the device, and what the game may ask of it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lw {

enum class Language {
  English,
  Chinese,  // with no script or region given
  ChineseSimplified,
  ChineseTraditional,
  Arabic,
  French,
  German,
  Russian,
  Japanese,
  Other,
};

// Takes tags ("zh-CN", "zh-Hant") and locale names ("fr_FR.UTF-8").
[[nodiscard]] Language LanguageFromTag(std::string_view tag);
// The tag that the environment asks for.
[[nodiscard]] std::string LocaleLanguageTag();
[[nodiscard]] Language SystemLanguage();

enum class Orientation { Portrait, Landscape };
enum class Reachability { None, CarrierNetwork, LocalNetwork };

inline constexpr int kDefaultFrameRate = 60;
inline constexpr int kQualityLevelCount = 3;

// What the game has asked for in this run. A desktop window honours the frame rate, `neverSleep` and
// `multiTouch`; the rest is kept for devices that can.
struct DeviceState {
  int targetFrameRate = kDefaultFrameRate;
  int qualityLevel = kQualityLevelCount - 1;
  Orientation orientation = Orientation::Portrait;
  bool neverSleep = false;
  bool multiTouch = true;
  int vibrations = 0;
  std::vector<std::string> openedUrls;
};

[[nodiscard]] DeviceState& Device();

[[nodiscard]] int TargetFrameRate();
// A rate below 1 asks for the default.
void SetTargetFrameRate(int framesPerSecond);
[[nodiscard]] int QualityLevel();
// Clamped to the levels that there are.
void SetQualityLevel(int level);
void SetOrientation(Orientation orientation);
void SetNeverSleep(bool neverSleep);
void SetMultiTouch(bool enabled);
void Vibrate();

[[nodiscard]] int SystemMemoryMegabytes();
[[nodiscard]] int ProcessorCount();
// 0 when the system does not tell.
[[nodiscard]] int ProcessorMegahertz();
// Judged by the network interfaces; nothing is sent. Without a window it is always the local network.
[[nodiscard]] Reachability InternetReachability();

// Hands a web or mail address to the desktop. Without a window it is only noted in `openedUrls`.
void OpenUrl(std::string_view url);

}  // namespace lw
