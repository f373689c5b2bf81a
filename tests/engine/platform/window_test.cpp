/*
 * Feeds made-up SDL finger events to a real window and compares a text trace of what polling
 * returns. The window lives in a child process, connected to a virtual X server that the test
 * starts first. The child writes the trace to stderr, where the death test matches it.
 */
#include "engine/platform/window.h"

#include <SDL2/SDL_events.h>
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/platform/device.h"
#include "support/process.h"

namespace lw {
namespace {

void Finger(SDL_EventType type, SDL_FingerID id, Vec2 at = {0.5F, 0.5F}) {
  SDL_Event event{.tfinger = {.type = type, .fingerId = id, .x = at.x, .y = at.y}};
  SDL_PushEvent(&event);
}

// Prints what the window makes of some fingers, and ends the process before the display's libraries, which
// leak, can fail a sanitized run.
[[noreturn]] void TouchAndExit(const std::string& display) {
  setenv("DISPLAY", display.c_str(), 1);
  // SDL could otherwise choose a Wayland session over the virtual display.
  unsetenv("WAYLAND_DISPLAY");
  Window window("test");
  const auto report = [&] {
    while (const auto event = window.Poll()) {
      if (event->kind > WindowEvent::Kind::Release) continue;
      const char initial = "PMR"[static_cast<int>(event->kind)];
      fmt::print(stderr, "{}{} {},{};", initial, event->pointer, event->point.x, event->point.y);
    }
  };
  // Fractions from the top left become canvas units with y upwards: 0.25 gives 0.25 * 720 = 180
  // and 0.75 * 1280 = 960.
  Finger(SDL_FINGERDOWN, 70, {0.25F, 0.25F});
  Finger(SDL_FINGERDOWN, 71);
  Finger(SDL_FINGERUP, 70);
  Finger(SDL_FINGERMOTION, 71, {1, 1});
  Finger(SDL_FINGERUP, 71);
  report();
  SetMultiTouch(false);
  Finger(SDL_FINGERDOWN, 72);
  // Finger 73 lands while 72 is down, so neither its press nor its release may appear.
  Finger(SDL_FINGERDOWN, 73);
  Finger(SDL_FINGERUP, 73);
  Finger(SDL_FINGERUP, 72);
  report();
  _exit(0);
}

TEST(WindowDeathTest, FingersKeepTheirNumbersAndASecondOneCanBeSwitchedOff) {
  test::Process server(
      {"Xvfb", "-displayfd", "1", "-noreset", "-nolisten", "tcp", "-screen", "0", "1280x800x24"});
  // With -displayfd the server picks a free display and writes its number.
  const std::string display = ":" + server.ReadLine();
  EXPECT_EXIT(TouchAndExit(display), testing::ExitedWithCode(0),
              "P0 180,960;P1 360,640;R0 360,640;M1 720,0;R1 360,640;P0 360,640;R0 360,640;$");
}

}  // namespace
}  // namespace lw
