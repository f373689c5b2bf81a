/*
 * Runs the thirteen table loaders one after another. Nothing is caught here, so the first loader
 * that throws ends the run and the tables after it stay unloaded. The keepers of player state look
 * up rows by id while they read the save, so this must run before they load.
 */
#include "data/local_game_data_mgr.h"

#include "core/l_units.h"
#include "data/config/l_achievement.h"
#include "data/config/l_barrier_manager.h"
#include "data/config/l_boost_manager.h"
#include "data/config/l_chest_manager.h"
#include "data/config/l_elevator_manager.h"
#include "data/config/l_mine_manager.h"
#include "data/config/l_name_manager.h"
#include "data/config/l_research_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/config/l_sign_manager.h"
#include "data/config/l_task_manager.h"
#include "data/config/l_warehouse_manager.h"

namespace lw {

void LocalGameDataMgr::InitData() {
  LBoostManager::LoadDataMgr();
  LBarrierManager::LoadDataMgr();
  LShaftManager::LoadDataMgr();
  LElevatorManager::LoadDataMgr();
  LUnits::LoadDataMgr();
  LWarehouseManager::LoadDataMgr();
  LNameManager::LoadDataMgr();
  LAchievement::LoadDataMgr();
  LSignManager::LoadDataMgr();
  LResearchManager::LoadDataMgr();
  LMineManager::LoadDataMgr();
  LChestManager::LoadDataMgr();
  LTaskManager::LoadDataMgr();
}

}  // namespace lw
