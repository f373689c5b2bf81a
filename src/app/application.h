// One run of a game, from its platform to its quit. The window, scripts and tests all drive this same class.
#pragma once

#include <functional>
#include <string>

#include "engine/engine.h"
#include "engine/platform/platform.h"

namespace lw {

using SceneRegistrar = std::function<void(Stage&)>;

class Application {
 public:
  // Throws, with the save untouched, when the platform cannot be had or the scene is unknown.
  Application(const Platform::Options& options, const SceneRegistrar& registerScenes, std::string firstScene);

  // Asks for the first scene; it is built in the next frame.
  void Start();
  void Frame(double seconds);
  void Draw(DrawList& list);
  void Pause();
  void Resume();
  // Saves and ends the game; later calls do nothing. A game that broke down before its first scene was up
  // is not saved: it has made no progress, and may hold only half of the player's state.
  void Quit();

  [[nodiscard]] bool Started() const { return started_; }
  // A scene other than the launch scene has had a frame, and no other is about to replace it.
  [[nodiscard]] bool SceneIsUp() const;
  [[nodiscard]] bool Paused() const { return engine_.stage().paused(); }
  // An exception has escaped the game's code. All that is left to do is to quit.
  [[nodiscard]] bool Broken() const { return broken_; }
  [[nodiscard]] bool HasQuit() const { return quit_; }

  [[nodiscard]] Engine& engine() { return engine_; }

 private:
  template <class Action>
  void Guarded(Action action);

  Platform platform_;
  Engine engine_;
  std::string firstScene_;
  bool started_ = false;
  bool played_ = false;
  bool broken_ = false;
  bool quit_ = false;
};

}  // namespace lw
