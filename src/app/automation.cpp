/*
 * Plays the game in frames of a fixed length on a clock that moves only when told to. Input is
 * handed over first, and then Step runs until the engine has taken it all in. Time passes through
 * Step as well, except in a pause, when Wait moves the clock alone.
 */
#include "app/automation.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/platform/device.h"
#include "engine/platform/network.h"
#include "engine/platform/quit_signals.h"
#include "engine/render/atlas.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"

namespace lw {
namespace {

// In virtual seconds, summed from what Step returns, so a slow machine does not fail sooner.
constexpr double kLongestLaunch = 30;
// Frame lengths do not add up exactly; without this, waiting 1 s could take 61 frames.
constexpr double kRounding = 1e-5;
constexpr int kDragFrames = 8;

bool EndsWithNames(std::string_view path, std::string_view end) {
  // Only whole names match: "Shop/Buy" and "Buy" end "Main/Shop/Buy", but "uy" leaves
  // "Main/Shop/B", which does not stop at a slash.
  if (!path.ends_with(end)) return false;
  path.remove_suffix(end.size());
  return path.empty() || path.ends_with('/') || end.starts_with('/');
}

}  // namespace

void Automation::Start() {
  application_.Start();
  for (double waited = 0; !application_.SceneIsUp(); waited += Step()) {
    if (waited < kLongestLaunch) continue;
    throw std::runtime_error(fmt::format("the game did not come up within {} s", kLongestLaunch));
  }
}

double Automation::Step() {
  RequireRunning();
  const double seconds = 1.0 / TargetFrameRate();
  // Requests are waited for before time moves, so that their real duration does not decide in
  // which frame an answer comes.
  WaitForRequests();
  Clock().Advance(seconds);
  application_.Frame(seconds);
  return seconds;
}

// Time passes in whole frames: a wait of 0 runs none, and one of 0.001 s runs one.
void Automation::Wait(double seconds) {
  RequireRunning();
  if (application_.Paused()) return Clock().Advance(seconds);
  while (seconds > kRounding && !QuitSignalled()) seconds -= Step();
}

void Automation::Pause() {
  RequireRunning();
  application_.Pause();
}

void Automation::Resume() {
  RequireRunning();
  application_.Resume();
}

std::vector<ScreenItem> Automation::Screen() const {
  RequireRunning();
  return InspectScreen();
}

void Automation::Tap(Vec2 point) {
  Input& input = ReadyInput();
  input.Press(point);
  input.Release(point);
  DeliverInput();
}

void Automation::Tap(std::string_view pathEnd) {
  std::vector<ScreenItem> named = Screen();
  std::erase_if(named, [pathEnd](const ScreenItem& item) { return !EndsWithNames(item.path, pathEnd); });
  // Two passes, so that an item that takes a tap itself wins over a label that was drawn earlier
  // and only sits on such a widget.
  for (const ScreenItem& item : named) {
    if (item.tap) return Tap(*item.tap);
  }
  for (const ScreenItem& item : named) {
    if (const auto point = TapOnOwner(item)) return Tap(*point);
  }
  throw std::runtime_error(
      fmt::format("\"{}\" {}", pathEnd, named.empty() ? "is not on screen" : "does not take a tap now"));
}

void Automation::Drag(Vec2 from, Vec2 to) {
  Input& input = ReadyInput();
  input.Press(from);
  // The press gets its own frames before the finger moves, so the drag starts at its first point.
  DeliverInput();
  for (int frame = 1; frame <= kDragFrames; ++frame) {
    // Frame 4 of 8 is half way. Without the cast, the integer division would give 0 until the last
    // frame.
    input.Move(Lerp(from, to, static_cast<float>(frame) / kDragFrames));
    DeliverInput();
  }
  input.Release(to);
  DeliverInput();
}

void Automation::Wheel(Vec2 point, float notches) {
  ReadyInput().Wheel(point, notches);
  DeliverInput();
}

void Automation::Shot(const std::filesystem::path& file) {
  RequireRunning();
  DrawList list;
  list.Clear();
  application_.Draw(list);
  SaveScreenshot(list, file);
  // Shots are few and far between: decoding again costs less than holding every picture ever shown.
  TheAtlas().Empty();
}

void Automation::RequireRunning() const {
  if (!application_.Started()) throw std::runtime_error("the game has not started");
  if (application_.HasQuit()) throw std::runtime_error("the game has quit");
}

Input& Automation::ReadyInput() {
  RequireRunning();
  // A paused application runs no frames, so DeliverInput would wait for ever for the input to be
  // taken.
  if (application_.Paused()) throw std::runtime_error("the game is paused");
  return application_.engine().input();
}

void Automation::DeliverInput() {
  while (!application_.engine().input().Idle()) Step();
}

}  // namespace lw
