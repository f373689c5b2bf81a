#include <fmt/format.h>
#include <gtest/gtest.h>

#include <csignal>

#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "support/process.h"
#include "support/showcase.h"

namespace lw {
namespace {

using test::Process;

TEST(Window, TakesRealClicksAtAnySizePausesWhenHiddenAndSavesOnASignal) {
  Process server({"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
  const std::string display = "DISPLAY=:" + server.ReadLine();
  const TemporaryFolder folder;
  // The graphics drivers leak by themselves.
  Process game({"env", "-u", "WAYLAND_DISPLAY", display, "SDL_AUDIODRIVER=dummy",
                "ASAN_OPTIONS=detect_leaks=0", test::kShowcaseProgram, "--verbose", "--data-dir",
                folder.Path()});
  const auto toWindow = [&](std::string_view actions) {
    const std::string command = fmt::format("xdotool search --name '^Lodeworks$' {}", actions);
    const Process::Outcome outcome = Process({"env", display, "sh", "-c", command}).Finish();
    EXPECT_EQ(outcome.exitCode, 0) << command << ": " << outcome.err;
    return outcome.out;
  };

  game.AwaitOnStderr("ready");
  EXPECT_NE(toWindow("getwindowgeometry").find("405x720"), std::string::npos);
  toWindow("mousemove --window %1 202 360 click 1");
  game.AwaitOnStderr("tap 1");

  // Now the canvas is half its size, 320 from the left. This hits the first row, which is off the middle.
  toWindow("windowmove 0 0 windowsize --sync 1000 640 mousemove --window %1 370 436 click 1");
  game.AwaitOnStderr("tap 2");

  // Unmapping is how a window manager minimises.
  toWindow("windowunmap");
  game.AwaitOnStderr("paused");
  toWindow("windowmap");
  game.AwaitOnStderr("resumed");
  // This would hit the row too if the canvas were stretched over the window.
  toWindow("mousemove --window %1 200 436 click 1 mousemove --window %1 500 320 click 1");
  game.AwaitOnStderr("tap 3");

  toWindow("windowunmap");
  game.AwaitOnStderr("paused");
  game.Signal(SIGTERM);
  EXPECT_EQ(game.Wait().exitCode, 0);
  EXPECT_EQ(Preferences(folder.Path() / "save.db").GetInt("taps"), 3);
}

}  // namespace
}  // namespace lw
