/*
 * Turns the arguments into a CommandLine. The declared options write straight into its fields
 * while CLI11 parses, and what is still empty then gets its default. Help and version end early
 * with only an answer, and a wrong flag becomes a std::runtime_error.
 */
#include "app/command_line.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "scenes/scenes.h"

namespace lw {
namespace fs = std::filesystem;
namespace {

fs::path DefaultDataDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative path is passed over, as is an empty one, and HOME is tried next.
  if (data && fs::path(data).is_absolute()) return fs::path(data) / "lodeworks";
  const char* home = std::getenv("HOME");
  if (home && *home) return fs::path(home) / ".local/share/lodeworks";
  throw std::runtime_error("neither XDG_DATA_HOME nor HOME is set; give --data-dir");
}

fs::path DefaultResources() {
  // On Linux this link leads to the running program, so the resources are found from any working
  // directory.
  const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path();
  const fs::path beside = folder / "resources";
  const fs::path installed = folder.parent_path() / "share/lodeworks";
  // For /opt/game/bin/lodeworks this tries /opt/game/bin/resources, then
  // /opt/game/share/lodeworks. If neither exists the first is returned, and RequireResources
  // reports it.
  return !fs::exists(beside) && fs::exists(installed) ? installed : beside;
}

// The options keep references into the line, so it must stay in place until parsing is over.
void DeclareFlags(CLI::App& app, CommandLine& line) {
  Platform::Options& platform = line.platform;
  const auto setNow = [&platform](const std::string& text) {
    platform.now = ParseLocalTime(text);
    // This is a CLI::ParseError too, so ParseCommandLine turns it into the same kind of message as
    // other wrong flags.
    if (!platform.now) throw CLI::ValidationError("--now", text + " is not a time like 2026-01-31T12:00:00");
  };
  const auto setSeed = [&platform](std::int64_t seed) { platform.seed = seed; };

  app.add_option("--scene", line.scene, "The scene to start in; Shelter starts the shelter game")
      ->type_name("NAME");
  app.add_option("--lang", platform.language, "The language (en, zh-CN, ...); by default the locale's")
      ->type_name("TAG");
  app.add_option("--data-dir", platform.dataDir,
                 "Where progress is kept; by default $XDG_DATA_HOME/lodeworks")
      ->type_name("DIR");
  app.add_option("--resources", platform.resourcesDir, "Where the tables, pictures and sounds are")
      ->type_name("DIR");
  app.add_option("--settings", platform.settingsFile, "A JSON object laid over the shipped settings")
      ->type_name("FILE");
  app.add_option("--script", line.script, "Run commands without a window, in virtual time")
      ->type_name("FILE|-");
  app.add_option_function<std::int64_t>("--seed", setSeed, "The seed of the random numbers")->type_name("N");
  app.add_option_function<std::string>("--now", setNow, "The local time to start at, as 2026-01-31T12:00:00")
      ->type_name("TIME");
  app.add_flag("--verbose", platform.verbose, "Print the log");
  app.set_version_flag("--version", "lodeworks " LODEWORKS_VERSION);
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv) {
  CommandLine line{.scene = std::string(kLaunchScene)};
  CLI::App app("Lodeworks, an idle mining game.", "lodeworks");
  DeclareFlags(app, line);
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp&) {
    // Help and version derive from ParseError, so they must be caught before it. Returning here
    // also skips the defaults, so that --help works even without HOME.
    return {.answer = app.help()};
  } catch (const CLI::CallForVersion& version) {
    return {.answer = fmt::format("{}\n", version.what())};
  } catch (const CLI::ParseError& error) {
    throw std::runtime_error(fmt::format("{} (see --help)", error.what()));
  }

  Platform::Options& platform = line.platform;
  platform.headless = line.script.has_value();
  if (platform.resourcesDir.empty()) platform.resourcesDir = DefaultResources();
  // A script without --data-dir keeps this empty, so that it does not play on the player's own
  // progress.
  if (platform.dataDir.empty() && !line.script) platform.dataDir = DefaultDataDir();
  return line;
}

}  // namespace lw
