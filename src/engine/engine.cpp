/*
 * Drives the run's parts through one frame in a fixed order, and passes pause, resume and quit on
 * to them. Input is dispatched before the stage updates, tweens advance between `Update` and
 * `LateUpdate`, and layouts follow.
 */
#include "engine/engine.h"

#include "engine/anim/tween.h"
#include "engine/platform/audio.h"
#include "engine/platform/preferences.h"
#include "engine/ui/gestures.h"
#include "engine/ui/layout.h"

namespace lw {

void Engine::Frame(float seconds) {
  Stage& stage = Stage::Current();
  if (stage.paused() || stage.quitting()) return;
  stage.BeginFrame(seconds);
  // From here on the parts use the stage's own delta, so `BeginFrame` has to come first.
  Speaker().Advance(stage.time().delta);
  input().Dispatch();
  Gestures::Current().Update(input().touches(), stage.time().delta);
  stage.Update();
  tween::Advance(stage.time().delta);
  stage.LateUpdate();
  Layout::UpdateAll();
  stage.EndFrame();
  // A second pass lays out whatever `EndFrame` has changed, before the scene is drawn.
  Layout::UpdateAll();
}

void Engine::Draw(DrawList& list) {
  composition_.Compose(stage().root());
  composition_.Draw(list);
}

// The holds make all the handlers' saves one transaction.

void Engine::Pause() {
  const FlushHold hold;
  input().CancelTouches();
  stage().Pause();
  Speaker().SetPaused(true);
  Prefs().Flush();
}

void Engine::Quit() {
  const FlushHold hold;
  stage().Quit();
  Prefs().Flush();
}

void Engine::Resume() {
  Speaker().SetPaused(false);
  stage().Resume();
}

}  // namespace lw
