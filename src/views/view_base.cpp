#include "views/view_base.h"

#include "engine/run_state.h"
#include "engine/scene/stage.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/mine/warehouse_view.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"

namespace lw {
namespace {

template <class Controller>
struct Found {
  Handle<Controller> controller;
};

// One cache serves all views, because a search walks the whole tree and a full mine has hundreds of them.
// Inactive objects count, so that views still reach the controllers while their scene is being unloaded.
template <class Controller>
Handle<Controller> LookUp() {
  Handle<Controller>& found = RunState<Found<Controller>>().controller;
  if (!found) found = Stage::Current().root().GetInChildren<Controller>();
  return found;
}

}  // namespace

Handle<ViewManager> ViewBase::viewManager() { return LookUp<ViewManager>(); }

Handle<MainView> ViewBase::mainView() { return LookUp<MainView>(); }

Handle<GameSoundManager> ViewBase::soundManager() { return LookUp<GameSoundManager>(); }

Handle<GuideController> ViewBase::guideController() { return LookUp<GuideController>(); }

Handle<WarehouseView> ViewBase::warehouseView() { return LookUp<WarehouseView>(); }

MineType ViewBase::CurrentMine() { return mainView()->area; }

}  // namespace lw
