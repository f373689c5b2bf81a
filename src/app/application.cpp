/*
 * Takes one engine from start to quit and remembers how far it got. Frame, Draw, Pause, Resume and
 * Quit enter the engine through Guarded, which notes an escaping exception and passes it on. Quit
 * weighs that note against whether a real scene was ever up to decide if there is anything to
 * save.
 */
#include "app/application.h"

#include <fmt/format.h>

#include <stdexcept>
#include <utility>

#include "engine/platform/preferences.h"
#include "scenes/scenes.h"

namespace lw {

Application::Application(const Platform::Options& options, const SceneRegistrar& registerScenes,
                         std::string firstScene)
    : platform_(options), firstScene_(std::move(firstScene)) {
  registerScenes(engine_.stage());
  if (!engine_.stage().HasScene(firstScene_)) {
    throw std::runtime_error(fmt::format("there is no scene named \"{}\"", firstScene_));
  }
}

template <class Action>
void Application::Guarded(Action action) {
  try {
    action();
  } catch (...) {
    broken_ = true;
    throw;
  }
}

void Application::Start() {
  if (std::exchange(started_, true)) throw std::runtime_error("the game has already started");
  engine_.stage().LoadScene(firstScene_);
}

void Application::Frame(double seconds) {
  if (Paused()) return;
  Guarded([&] { engine_.Frame(static_cast<float>(seconds)); });
  // Once true it stays true. If the frame throws, this line is not reached, so a crash in the
  // first scene's first frame still counts as not played.
  played_ = played_ || SceneIsUp();
}

void Application::Draw(DrawList& list) {
  Guarded([&] { engine_.Draw(list); });
}

bool Application::SceneIsUp() const {
  const Stage& stage = engine_.stage();
  return started_ && !stage.LoadPending() && stage.sceneName() != kLaunchScene;
}

void Application::Pause() {
  if (Paused()) return;
  Guarded([&] { engine_.Pause(); });
}

void Application::Resume() {
  if (!Paused()) return;
  Guarded([&] { engine_.Resume(); });
}

void Application::Quit() {
  // The exchange comes first, so that the game counts as quit even when nothing is saved.
  if (std::exchange(quit_, true) || (broken_ && !played_)) return;
  // Asked for first, so that what was saved before a handler throws still reaches the disk.
  const FlushHold hold;
  Prefs().Flush();
  Guarded([&] { engine_.Quit(); });
}

}  // namespace lw
