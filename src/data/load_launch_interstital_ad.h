// The components of the launch scene. The loader starts the game and goes to the mine that was played last;
// in spite of its name it shows no ad.
#pragma once

#include "data/mine_type.h"
#include "engine/scene/component.h"

namespace lw {

// The first mine, when the save names none that is open.
[[nodiscard]] MineType LastPlayedMine();

class LoadLaunchInterstitalAd : public Component {
 public:
  void LoadGameScene();
  void ShowSplashAd() { LoadGameScene(); }

 protected:
  void OnFirstUpdate() override { LoadGameScene(); }
};

class GameStart : public Component {};

}  // namespace lw
