/*
 * Leads from the arguments to the exit code: parse, check the resources, build the application,
 * play it by script or in a window, then quit. Playing and quitting are caught separately, so a
 * failure in the first does not skip the second. What goes wrong before that ends the run at once.
 */
#include "app/program.h"

#include <cstdlib>
#include <fstream>
#include <iostream>

#include "app/command_line.h"
#include "app/script.h"
#include "app/window_loop.h"
#include "engine/platform/files.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/quit_signals.h"

namespace lw {
namespace {

// False when the step says so, or throws.
bool Succeeds(const std::function<bool()>& step) {
  try {
    return step();
  } catch (const std::exception& error) {
    ReportProblem("{}", error.what());
    return false;
  }
}

std::ifstream OpenScript(const std::string& path) {
  std::ifstream file(path);
  // On Linux a directory can be opened as a stream and fails only on reading, so it is checked for
  // by itself.
  if (!file || std::filesystem::is_directory(path))
    throw std::runtime_error("cannot read the script " + path);
  return file;
}

// A missing picture, figure or sound is only logged, so without these folders the game would run unseen.
void RequireResources(const std::filesystem::path& resources) {
  for (const char* folder : {"Config", "fonts", "pictures", "skeletons", "sounds"}) {
    if (std::filesystem::is_directory(resources / folder)) continue;
    throw std::runtime_error("the resources are missing: there is no " + (resources / folder).string());
  }
}

bool Run(CommandLine line, const SceneRegistrar& registerScenes) {
  // The stream turns false if the answer could not be written, and that counts as a failure.
  if (!line.answer.empty()) return static_cast<bool>(std::cout << line.answer);

  RequireResources(line.platform.resourcesDir);
  // For "-" the file stays closed, which later selects the standard input.
  std::ifstream file = line.script && line.script != "-" ? OpenScript(*line.script) : std::ifstream();
  // Declared before the application, so that it is destroyed after it and the folder outlasts the
  // game.
  std::optional<TemporaryFolder> scratch;
  if (line.platform.dataDir.empty()) line.platform.dataDir = scratch.emplace().Path();
  Application application(line.platform, registerScenes, line.scene);

  const bool played = Succeeds([&] {
    if (line.script) return RunScript(application, file.is_open() ? file : std::cin, std::cout);
    RunInWindow(application);
    return true;
  });
  // Also after a failure: whatever went wrong, the player keeps the progress.
  const bool saved = Succeeds([&] {
    application.Quit();
    // A failed save does not have to throw, so it is asked for here.
    return !Prefs().Failing();
  });
  return played && saved;
}

}  // namespace

int RunProgram(int argc, const char* const* argv, const SceneRegistrar& registerScenes) {
  // Comes first, so that a signal during the launch is caught as well.
  CatchQuitSignals();
  const bool ok = Succeeds([&] { return Run(ParseCommandLine(argc, argv), registerScenes); });
  return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace lw
