/*
 * Picks the mine to open and starts the game in it. The game logic is started first, then the
 * "Main" scene is loaded, and last the scene of the chosen mine.
 */
#include "data/load_launch_interstital_ad.h"

#include "core/user_default.h"
#include "data/app_engine.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"

namespace lw {

MineType LastPlayedMine() {
  const int stored = UserDefault::getInstance().getIntegerForKey(GameSaveKey::_CUR_MINE_SCENE,
                                                                 static_cast<int>(MineType::Gold));
  const auto mine = static_cast<MineType>(stored);
  // The stored number may match no mine, so `IsMine` has to come first; the unlock query then only
  // sees real mines.
  if (IsMine(mine) && ZGameDataMgr::_mineDataMgr().IsMineUnlock(mine)) return mine;
  LogError("{} is {}, which is no open mine; starting in the first", GameSaveKey::_CUR_MINE_SCENE, stored);
  return MineType::Gold;
}

void LoadLaunchInterstitalAd::LoadGameScene() {
  AppEngine::Instance()->StartGameLogic();
  Stage::Current().LoadScene("Main");
  Stage::Current().LoadScene(MineSceneName(LastPlayedMine()));
}

}  // namespace lw
