/*
 * Builds the services of the running game in one Parts object and gives the rest of the engine
 * access to them through free functions. Platform's constructor makes the Parts and then points
 * `current` at them; the accessors go through Current(), which throws when there is no Platform.
 * One Platform may exist at a time, and its data folder is locked for as long as it lives. The
 * destructor clears the run state while the services can still be reached.
 */
#include "engine/platform/platform.h"

#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <stdexcept>

#include "engine/platform/audio.h"
#include "engine/platform/descriptor.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/random.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings.h"
#include "engine/run_state.h"

namespace lw {
namespace fs = std::filesystem;
namespace {

constexpr std::string_view kSettingsName = "settings.json";
constexpr std::string_view kSaveName = "save.db";
constexpr std::string_view kLogName = "lodeworks.log";

// Three layers are laid over each other in turn: the shipped settings, the player's file, then the
// JSON from the options. The first must exist, the second only if it was named, and the third may
// be empty.
Settings LoadSettings(const Resources& resources, const Platform::Options& options) {
  const auto shipped = resources.ReadText(kSettingsName);
  if (!shipped) {
    throw std::runtime_error(
        fmt::format("the resources are missing: there is no {}", resources.Path(kSettingsName).string()));
  }
  Settings settings;
  settings.Overlay(*shipped, resources.Path(kSettingsName).string());
  if (!options.settingsFile.empty()) {
    const auto own = ReadFile(options.settingsFile);
    if (!own)
      throw std::runtime_error(
          fmt::format("cannot read the settings file {}", options.settingsFile.string()));
    settings.Overlay(*own, options.settingsFile.string());
  }
  if (!options.settingsJson.empty()) settings.Overlay(options.settingsJson, "the options");
  return settings;
}

fs::path MadeFolder(const fs::path& folder) {
  std::error_code error;
  // A folder that exists already is no error. The path is returned so that Parts can make the
  // folder while it initialises `dataDir`.
  fs::create_directories(folder, error);
  if (error) throw std::system_error(error, fmt::format("cannot create the data folder {}", folder.string()));
  return folder;
}

// Locking the folder itself needs no right to write, and the lock ends with the process however it dies.
class FolderLock {
 public:
  explicit FolderLock(const fs::path& folder) : folder_(folder, O_RDONLY | O_DIRECTORY) {
    if (!folder_.IsOpen()) {
      throw std::runtime_error(
          fmt::format("cannot open the data folder {}: {}", folder.string(), std::strerror(errno)));
    }
    // LOCK_NB makes a second game fail at once where it would otherwise wait for the first to end.
    // Other errors from flock do not stop the start.
    if (::flock(folder_.Get(), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
      throw std::runtime_error(
          fmt::format("the game is already running on the data folder {}", folder.string()));
    }
  }

 private:
  Descriptor folder_;
};

WallClock MakeClock(const Platform::Options& options) {
  WallClock clock = options.headless ? WallClock(WallClock().Now()) : WallClock();
  // Comes last, so a time given in the options holds with or without a window.
  if (options.now) clock.Set(*options.now);
  return clock;
}

}  // namespace

// In the order of their making: whatever may refuse the start comes before the save is opened.
struct Platform::Parts {
  explicit Parts(const Options& options)
      : resources(options.resourcesDir),
        settings(LoadSettings(resources, options)),
        dataDir(MadeFolder(options.dataDir)),
        lock(dataDir),
        log(dataDir / kLogName, options.verbose),
        preferences(std::in_place, dataDir / kSaveName),
        clock(MakeClock(options)),
        seed(options.seed ? *options.seed : std::random_device()()),
        gameRandom(seed),
        cosmeticRandom(~seed),
        language(LanguageFromTag(options.language.empty() ? LocaleLanguageTag() : options.language)),
        audio(options.resourcesDir, options.headless ? Audio::Output::Silent : Audio::Output::Device),
        headless(options.headless) {}

  // Members are made in this order and destroyed in reverse, whatever the initialiser list says,
  // so moving one changes what the others can rely on.
  Resources resources;
  Settings settings;
  fs::path dataDir;
  // Must follow `dataDir`, which creates the folder, and precede the log and the save, so that a
  // second game is refused before it touches either. It is also released after both are closed.
  FolderLock lock;
  LogFile log;
  // Optional so that ReloadPreferences can close the save and open it anew in the same place.
  std::optional<Preferences> preferences;
  WallClock clock;
  std::uint64_t seed;
  RandomStream gameRandom;
  // Seeded with the complement of `seed`, so that one number fixes both streams while they start
  // from different values.
  RandomStream cosmeticRandom;
  Language language;
  Audio audio;
  bool headless;
};

namespace {

Platform::Parts* current = nullptr;

Platform::Parts& Current() {
  if (!current) throw std::logic_error("there is no Platform");
  return *current;
}

}  // namespace

Platform::Platform(const Options& options) {
  if (current) throw std::logic_error("there is a Platform already");
  // If a part throws, `current` is still null and another Platform can be tried.
  parts_ = std::make_unique<Parts>(options);
  current = parts_.get();
  LogDebug("Started with seed {}", parts_->seed);
}

Platform::~Platform() {
  // Must come before `current` is cleared, since run state that is being torn down may still call
  // the accessors. The parts themselves go after this body.
  ClearRunState();
  current = nullptr;
}

// emplace destroys the old object before it makes the new one. If that throws, the optional is
// empty and Prefs() throws until a reload succeeds.
void Platform::ReloadPreferences() { parts_->preferences.emplace(parts_->dataDir / kSaveName); }

// With no Platform the answer is true, so code such as OpenUrl can run without one and leaves the
// desktop alone.
bool IsHeadless() { return !current || current->headless; }
Preferences& Prefs() { return Current().preferences.value(); }
const Settings& AppSettings() { return Current().settings; }
Resources& Assets() { return Current().resources; }
const fs::path& DataDir() { return Current().dataDir; }
Audio& Speaker() { return Current().audio; }
WallClock& Clock() { return Current().clock; }
RandomStream& GameRandom() { return Current().gameRandom; }
RandomStream& CosmeticRandom() { return Current().cosmeticRandom; }
Language SystemLanguage() { return Current().language; }

}  // namespace lw
