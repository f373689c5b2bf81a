// The utilities for files, paths and the device's settings.
#include <stdexcept>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "core/app_utils.h"
#include "core/user_default.h"
#include "engine/platform/ciphers.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace lw {
namespace {

constexpr std::string_view kQualityChosenKey = "SetGameQuality";
constexpr std::string_view kQualityLevelKey = "GameQualitySettings";
constexpr std::string_view kSavePowerKey = "SaveDevicePower";

constexpr int kLowQuality = 0;
constexpr int kMediumQuality = 1;
constexpr int kHighQuality = 2;
constexpr int kFrameRate = 30;

constexpr int kModestMegabytes = 2048;
constexpr int kModestProcessors = 5;
constexpr int kModestMegahertz = 1536;

}  // namespace

std::string AppUtils::GetFileText(const std::filesystem::path& path) {
  std::optional<std::string> text = ReadFile(path);
  if (!text) throw std::runtime_error(path.string() + " cannot be read");
  // The text is moved out of the local optional; returning it plainly would copy the whole file.
  return std::move(*text);
}

std::string AppUtils::md5file(const std::filesystem::path& file) {
  try {
    return Md5Hex(GetFileText(file));
  } catch (const std::exception& cause) {
    // Any failure, an unreadable file included, reaches the caller as a runtime_error with this
    // prefix.
    throw std::runtime_error(fmt::format("md5file() fail, error:{}", cause.what()));
  }
}

std::string AppUtils::RemoveRelativePathAndExtension(std::string_view filepath) {
  // Cuts at the first dot, so "ui/icon.big.png" becomes "icon". Without a dot nothing is cut.
  return RemoveRelativePath(filepath.substr(0, filepath.find('.')));
}

std::string AppUtils::RemoveRelativePath(std::string_view filepath) {
  // Without a slash rfind returns npos, and npos + 1 wraps to 0, so the whole name is kept.
  return std::string(filepath.substr(filepath.rfind('/') + 1));
}

void AppUtils::CreatePathDirectory(const std::filesystem::path& path) {
  // Missing parents are created too, and a directory that exists is no error. The last component
  // also becomes a directory, so pass no file name.
  std::filesystem::create_directories(path);
}

std::string AppUtils::AppStreamingAssetsPathWWW() { return "jar:file://" + AppStreamingAssetsPath(); }

std::string AppUtils::AppStreamingAssetsPath() { return Assets().Root().string() + "!/assets/"; }

std::string AppUtils::DataPath() { return DataDir().string() + "/"; }

// Unlike DataPath, this has no slash at the end.
std::string AppUtils::CacheDataPath() { return DataPath() + "vercache"; }

std::string AppUtils::DataPathWWW() { return "file://" + DataPath(); }

bool AppUtils::NetAvailable() { return InternetReachability() != Reachability::None; }

bool AppUtils::IsWifi() { return InternetReachability() == Reachability::LocalNetwork; }

bool AppUtils::IsHighPerformanceMachine() {
  // One value above its limit is enough: 2048 megabytes with 6 processors counts as high
  // performance, 2048 with 5 needs the clock rate to decide.
  return SystemMemoryMegabytes() > kModestMegabytes || ProcessorCount() > kModestProcessors ||
         ProcessorMegahertz() > kModestMegahertz;
}

void AppUtils::SetDefaultSetting() {
  SetNeverSleep(true);
  SetTargetFrameRate(kFrameRate);
  SetDeviceOrientation();
  const UserDefault& store = UserDefault::getInstance();
  if (store.getBoolForKey(kQualityChosenKey)) {
    // Low is used when the flag is set but no level was stored.
    SetQualitySettings(store.getIntegerForKey(kQualityLevelKey, kLowQuality));
  } else {
    // SetQualitySettings also stores the level and sets the flag, so the machine's rating is used
    // only until then; later calls take the stored level.
    SetQualitySettings(IsHighPerformanceMachine() ? kHighQuality : kLowQuality);
  }
}

void AppUtils::SetDeviceOrientation() { SetOrientation(Orientation::Landscape); }

void AppUtils::SetQualitySettings(int level) {
  UserDefault& store = UserDefault::getInstance();
  if (level >= 0 && level < kQualityLevelCount) {
    SetQualityLevel(level);
    store.setIntegerForKey(kQualityLevelKey, level);
  }
  store.setBoolForKey(kQualityChosenKey, true);
}

void AppUtils::SetSaveDevicePower(bool isSave) {
  UserDefault::getInstance().setBoolForKey(kSavePowerKey, isSave);
  if (isSave) {
    // Applied directly and not through SetQualitySettings, so the stored level is left alone and
    // comes back when power saving is switched off.
    SetQualityLevel(IsHighPerformanceMachine() ? kMediumQuality : kLowQuality);
  } else {
    SetDefaultSetting();
  }
}

void AppUtils::ClearMemory() {
#ifdef __GLIBC__
  // malloc_trim belongs to glibc; elsewhere this method does nothing.
  malloc_trim(0);
#endif
}

void AppUtils::openURL(std::string_view url) { OpenUrl(url); }

}  // namespace lw
