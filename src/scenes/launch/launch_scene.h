// The title screen, which starts the services and then the game.
#pragma once

namespace lw {

class Scene;

void BuildLaunch(Scene& scene);

}  // namespace lw
