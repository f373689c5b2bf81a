#include "scenes/mine/mine_scene.h"

#include "engine/ui/image.h"
#include "views/mine/main_view.h"

namespace lw {

void BuildMine(Scene& scene, MainScene& /*main*/, MineType mine) {
  Object& root = scene.AddRoot("Mine" + std::to_string(static_cast<int>(mine)));
  root.Add<Image>(Color::Hex(0x58B7F2));
  root.Add<MainView>().area = mine;
}

}  // namespace lw
