// The game's collection of small utilities. Two of them shape what the player sees: `SecondToHMS`, the text
// of every timer, and `Hide`, which closes every dialog.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/game_log.h"
#include "core/localize.h"
#include "core/singleton.h"
#include "engine/platform/clock.h"

namespace lw {

class Material;

class AppUtils : public Singleton<AppUtils> {
 public:
  using TextMap = std::map<std::string, std::string, std::less<>>;

  // ---- Time

  // "1h 2m 3s" in the player's language; "1h" when the rest is zero.
  [[nodiscard]] static std::string SecondToHMS(float time);
  // "1:2:3"
  [[nodiscard]] static std::string SecondToHours(float time);
  // Milliseconds since 1970.
  [[nodiscard]] static std::int64_t GetCurTimeStamp();
  // Seconds from then to now.
  [[nodiscard]] static std::int64_t GetTimeStamp(WallTime preDateTime);

  // ---- Scene objects

  // Closes a window by its `ClosingAnimation`, or at once when it has none.
  static void Hide(Object& go);
  static void ClearChild(Object& go) { go.DestroyChildren(); }
  // Hides an item and takes it out of its layout, also for when it is shown again.
  static void RespawnLayoutItem(Object& obj);
  [[nodiscard]] static bool EqualApproximately(Vec3 a, Vec3 b, float appValue);
  // Looks the material's shader up again by its name.
  static void Reset(Material* mats);
  template <class T>
  static void FindScriptInChilds(Object& go) {
    for (T* component : go.GetAllInChildren<T>()) Reset(component->material.get());
  }
  static void ResetShader(Object& /*gobj*/) {}

  // ---- Texts and numbers. The conversions throw FormatError.

  // The tag that shows a picture in a `TextPic`.
  [[nodiscard]] static std::string GetImageStr(std::string_view name, int size);
  // `value` when the text is not a number. The key must exist.
  [[nodiscard]] static int GetIntDataByKey(const TextMap& map, const std::string& key, int value);
  [[nodiscard]] static float GetFloatDataByKey(const TextMap& map, const std::string& key, int value);
  [[nodiscard]] static double GetDoubleDataByKey(const TextMap& map, const std::string& key, int value);
  // Whole numbers are rounded to the nearest, halves to even.
  [[nodiscard]] static int Int(const TextArg& o);
  [[nodiscard]] static std::int64_t Long(const TextArg& o);
  // Rounded to two decimals.
  [[nodiscard]] static float Float(const TextArg& o);
  [[nodiscard]] static std::string String(const TextArg& o) { return o.text; }
  [[nodiscard]] static bool Bool(const TextArg& o);
  // The parts between any of the separators, trimmed, without the empty ones. For std::string, int,
  // std::int64_t, float, double and bool.
  template <class T>
  [[nodiscard]] static std::vector<T> Split(std::string_view str, std::string_view args = "=");
  [[nodiscard]] static std::string NetByteSize(int byteSize);
  [[nodiscard]] static std::string Uid(std::string_view uid);
  [[nodiscard]] static std::string md5(std::string_view source);
  // Without `max`.
  [[nodiscard]] static int Random(int min, int max);
  // With `max`.
  [[nodiscard]] static float Random(float min, float max);

  // ---- Files. One that cannot be read throws.

  [[nodiscard]] static std::string GetFileText(const std::filesystem::path& path);
  [[nodiscard]] static std::string md5file(const std::filesystem::path& file);
  [[nodiscard]] static std::string RemoveRelativePathAndExtension(std::string_view filepath);
  [[nodiscard]] static std::string RemoveRelativePath(std::string_view filepath);
  static void CreatePathDirectory(const std::filesystem::path& path);
  [[nodiscard]] static std::string AppStreamingAssetsPathWWW();
  [[nodiscard]] static std::string AppStreamingAssetsPath();
  [[nodiscard]] static std::string DataPath();
  [[nodiscard]] static std::string CacheDataPath();
  [[nodiscard]] static std::string DataPathWWW();

  // ---- The device

  [[nodiscard]] static bool NetAvailable();
  [[nodiscard]] static bool IsWifi();
  [[nodiscard]] static bool IsHighPerformanceMachine();
  static void SetDefaultSetting();
  static void SetDeviceOrientation();
  // A level that does not exist is neither applied nor stored.
  static void SetQualitySettings(int level);
  static void SetSaveDevicePower(bool isSave);
  // Hands the memory that nothing uses back to the system.
  static void ClearMemory();
  static void openURL(std::string_view url);

  // ---- The log. Formats hold {0}, {1} placeholders.

  static void Log(std::string_view message) { GameLog::Log(message); }
  static void LogWarning(std::string_view message) { GameLog::Alert(message); }
  static void LogError(std::string_view message) { GameLog::Error(message); }
  static void LogFormat(std::string_view format, const auto&... args) {
    Log(FillPlaceholders(format, {args...}));
  }
  static void LogWarningFormat(std::string_view format, const auto&... args) {
    LogWarning(FillPlaceholders(format, {args...}));
  }
  static void LogErrorFormat(std::string_view format, const auto&... args) {
    LogError(FillPlaceholders(format, {args...}));
  }
};

}  // namespace lw
