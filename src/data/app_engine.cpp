/*
 * Loads the local data before the game data, then starts the routine that ticks the latter;
 * pausing saves it, resuming reloads it.
 */
#include "data/app_engine.h"

#include "core/user_default.h"
#include "data/local_game_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {

void AppEngine::StartGameLogic() {
  // Passing here twice would leave two routines running, each counting every second.
  if (ZGameDataMgr::IsLoaded()) return;
  LocalGameDataMgr::InitData();
  ZGameDataMgr::InitData();
  Start(UpdateSec());
}

Routine AppEngine::UpdateSec() {
  while (true) {
    ZGameDataMgr::UpdateSec();
    co_await Seconds(1);
  }
}

void AppEngine::OnPause() {
  ZGameDataMgr::SetPaused(true);
  ZGameDataMgr::SaveData();
}

void AppEngine::OnResume() {
  ZGameDataMgr::SetPaused(false);
  ZGameDataMgr::reloadData();
  UserDefault::getInstance().SaveAll();
}

void AppEngine::OnQuit() {
  PersistentSingleton::OnQuit();
  ZGameDataMgr::SaveData();
}

}  // namespace lw
