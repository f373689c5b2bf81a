// The scene "Main": the bars, every window, the tutorial and the effects that lie over a mine.
#pragma once

#include "engine/scene/stage.h"
#include "views/tutorial/guide.h"
#include "views/view_manager.h"

namespace lw {

// What the builders of a mine's scene and of the windows share while they work.
struct MainScene {
  Object& root;
  ViewManager& views;
  Object& hud;
  Object& windows;

  // An empty box of 300 x 76 in the sky, for the task bar.
  Handle<Object> taskSlot;
  // The button that leads to the cards and chests.
  Handle<Object> chestButton;
  GuideTargets guideTargets;

  // An inactive object that covers the screen, for one window.
  Object& AddWindow(std::string name) const {
    return windows.AddChild(std::move(name)).Fill().SetActive(false);
  }
};

// Builds "Main" together with one mine.
void BuildGame(Scene& scene, MineType mine);

// The parts of "Main" that are not windows.
void AddHud(MainScene& main);
void AddFeedback(MainScene& main);
void AddSounds(MainScene& main);
// Last, when all its targets exist.
void AddTutorial(MainScene& main);

}  // namespace lw
