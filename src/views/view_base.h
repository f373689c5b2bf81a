// The base of the mining game's views: it finds the controllers that every loaded mine has one of.
#pragma once

#include "data/mine_type.h"
#include "engine/scene/component.h"

namespace lw {

class GameSoundManager;
class GuideController;
class MainView;
class ViewManager;
class WarehouseView;

class ViewBase : public Component {
 public:
  // Each is empty while the loaded scenes have none, as during the launch.
  static Handle<ViewManager> viewManager();
  static Handle<MainView> mainView();
  static Handle<GameSoundManager> soundManager();
  static Handle<GuideController> guideController();
  static Handle<WarehouseView> warehouseView();

  // The mine that is shown.
  static MineType CurrentMine();
};

}  // namespace lw
