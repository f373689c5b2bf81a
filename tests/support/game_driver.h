// Plays the real application in this process, in virtual time, for tests that read like a play-through:
//
//   GameDriver game;
//   Prefs().SetInt("Player_Game_Money", 500);
//   game.Start();
//   game.Tap("shopDialog/btnBuy");
//   game.Restart(3600);
//   EXPECT_EQ(game.TextOf("txtMoney"), "400");
//
// A name is an object's name, after any of those above it, in their order; names between may be left out.
// Of several matches the first in drawing order counts. What cannot be done throws, saying what is on screen.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/automation.h"
#include "scenes/scenes.h"
#include "support/test_platform.h"

namespace lw::test {

struct GameOptions {
  std::string scene{kLaunchScene};
  std::string language = "en";
  std::string settings;  // a JSON object laid over the shipped settings
  std::string now = TestOptions().now;
  std::uint64_t seed = 1;
  SceneRegistrar registerScenes = RegisterScenes;
};

class GameDriver {
 public:
  static constexpr double kPatience = 60;

  // From here on `Prefs()` and `Assets()` can be prepared for the start.
  explicit GameDriver(GameOptions options = {});
  ~GameDriver();

  // ---- The run

  void Start() { Player().Start(); }
  void Pause() { Player().Pause(); }
  void Resume() { Player().Resume(); }
  void Quit() { application_->Quit(); }
  // Quits, lets time pass and opens the same data folder again, ready for `Start`.
  void Reopen(double secondsAway = 0);
  // `Reopen`, then `Start`.
  void Restart(double secondsAway = 0);
  // As `Reopen` after the process was killed: no handler runs, and what was not flushed is lost.
  void Kill(double secondsAway = 0);

  // ---- Time

  void Wait(double seconds) { Player().Wait(seconds); }
  void Step() { Player().Step(); }
  // Asks after every frame. False when it did not come true in time.
  [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double timeout = kPatience);
  // Until the object is shown.
  void WaitFor(std::string_view name, double timeout = kPatience);
  // Moves the wall clock, either way, without running frames.
  void Clock(double seconds);

  // ---- The finger. Points are screen points, with y up.

  void Tap(std::string_view name);
  void Tap(Vec2 point) { Player().Tap(point); }
  // Waits until it can be tapped, as for a dialog to open.
  void TapWhenReady(std::string_view name, double timeout = kPatience);
  void Drag(Vec2 from, Vec2 to) { Player().Drag(from, to); }
  // Turns the wheel over the scroll area that holds the object until it can be tapped.
  void ScrollTo(std::string_view name);

  // ---- The eyes

  [[nodiscard]] bool CanTap(std::string_view name);
  // The object, or something below it, is in sight. It may be covered.
  [[nodiscard]] bool Shows(std::string_view name);
  // Some text in sight contains these words.
  [[nodiscard]] bool ShowsText(std::string_view words);
  // The object's text, or the first one below it; empty when it shows none.
  [[nodiscard]] std::string TextOf(std::string_view name);
  [[nodiscard]] std::vector<ScreenItem> Screen() { return Player().Screen(); }
  // What can be tapped and read, for the message of a failure.
  [[nodiscard]] std::string Describe();
  void Shot(const std::filesystem::path& file) { Player().Shot(file); }

  [[nodiscard]] Stage& stage() { return application_->engine().stage(); }
  // The first component of a type on an active object.
  template <class T>
  [[nodiscard]] T& Find() {
    T* found = stage().Find<T>();
    if (!found) Fail("no active object has the component that was asked for");
    return *found;
  }

 private:
  [[nodiscard]] Automation Player() { return Automation(*application_); }
  void Open(WallTime now);
  [[nodiscard]] std::optional<Vec2> TapPoint(std::string_view name);
  void Await(const std::function<bool()>& condition, double timeout);
  [[noreturn]] void Fail(const std::string& reason);

  GameOptions options_;
  TemporaryFolder folder_;
  std::optional<Application> application_;
};

}  // namespace lw::test
