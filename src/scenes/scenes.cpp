#include "scenes/scenes.h"

#include "data/load_launch_interstital_ad.h"
#include "data/z_game_data_mgr.h"
#include "scenes/launch/launch_scene.h"
#include "scenes/main/main_scene.h"
#include "scenes/shelter/shelter_scene.h"

namespace lw {
namespace {

// A mine needs the player's state, so a program that is started in one goes through the launch scene first.
SceneBuilder AfterLaunch(SceneBuilder build) {
  return [build = std::move(build)](Scene& scene) {
    if (ZGameDataMgr::IsLoaded()) return build(scene);
    Stage::Current().LoadScene(kLaunchScene);
  };
}

}  // namespace

void RegisterScenes(Stage& stage) {
  stage.RegisterScene(std::string(kLaunchScene), BuildLaunch);
  stage.RegisterScene("Main", AfterLaunch([](Scene& scene) { BuildGame(scene, LastPlayedMine()); }));
  stage.RegisterScene(std::string(shelter::kShelterScene), shelter::BuildShelter);
  for (const MineType mine : kAllMines) {
    stage.RegisterScene(MineSceneName(mine), AfterLaunch([mine](Scene& scene) { BuildGame(scene, mine); }));
  }
}

}  // namespace lw
