#include "scenes/scenes.h"

#include "data/load_launch_interstital_ad.h"
#include "data/mine_type.h"
#include "engine/scene/stage.h"

namespace lw {

void RegisterScenes(Stage& stage) {
  stage.RegisterScene(std::string(kLaunchScene),
                      [](Scene& scene) { scene.AddRoot("Launch").Add<LoadLaunchInterstitalAd>(); });
  stage.RegisterScene("Main", [](Scene&) {});
  for (const MineType mine : kAllMines) stage.RegisterScene(MineSceneName(mine), [](Scene&) {});
}

}  // namespace lw
