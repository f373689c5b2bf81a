#include "scenes/scenes.h"

#include "engine/scene/stage.h"

namespace lw {

void RegisterScenes(Stage& stage) {
  stage.RegisterScene(std::string(kLaunchScene), [](Scene&) {});
}

}  // namespace lw
