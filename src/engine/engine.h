// One frame of the game, from input to layout, and its picture. The parts that it drives (`Stage`, `Input`,
// tweens, layouts) are run state, so a `Platform` must outlive it.
#pragma once

#include "engine/scene/stage.h"
#include "engine/ui/composition.h"
#include "engine/ui/input.h"

namespace lw {

class Engine {
 public:
  Stage& stage() const { return Stage::Current(); }
  Input& input() const { return Input::Current(); }

  // Does nothing while the game is paused, or after it has quit.
  void Frame(float seconds);
  // Adds the scene to a list that the caller has cleared.
  void Draw(DrawList& list);

  // Both run the components' handlers and then flush the store.
  void Pause();
  void Quit();
  void Resume();

 private:
  Composition composition_;
};

}  // namespace lw
