// The hub of the player's state: it owns the ten keepers, loads, ticks and saves them, and answers the
// questions about a whole mine that need more than one of them.
#pragma once

#include "core/big_number.h"
#include "data/mine_type.h"
#include "data/station_types.h"

namespace lw {

class AchievementMgr;
class BarrierDataManager;
class BoostMgr;
class ChestDataMgr;
class ElevatorDataMgr;
class ManagerRoster;
class MineDataMgr;
class ResearchDataMgr;
class SignRewardMgr;
class TaskDataMgr;
class WarehouseDataMgr;

class ZGameDataMgr {
 public:
  static constexpr int kMaxOfflineSeconds = 72 * 60 * 60;

  ZGameDataMgr() = delete;

  // Each throws `std::logic_error` until `InitData` has made that keeper.
  static SignRewardMgr& _signRewardMgr();
  static WarehouseDataMgr& _warehouseDataMgr();
  static ElevatorDataMgr& _elevatorDataMgr();
  static BoostMgr& _boostMgr();
  static AchievementMgr& _achievementMgr();
  static BarrierDataManager& _barrierMgr();
  static ResearchDataMgr& _researchMgr();
  static MineDataMgr& _mineDataMgr();
  static ChestDataMgr& _chestDataMgr();
  static TaskDataMgr& _taskDataMgr();

  // The keeper of that kind of station, as the roster of its managers.
  static ManagerRoster& Managers(EManagerType type);

  // Makes and loads the keepers, and counts the day's login. The tables must be loaded.
  static void InitData();
  // Whether `InitData` has run to its end. Until then nothing ticks and nothing is saved.
  [[nodiscard]] static bool IsLoaded();
  static void LoginGame();
  static void UpdateSec();
  // Lets the barriers catch up with the time spent paused.
  static void reloadData();
  // Writes every key and flushes once, so that the disk never holds half a save.
  static void SaveData();

  // While paused the player counts as gone: logout times stay at the moment of the pause.
  static void SetPaused(bool paused);
  // Every save counts as leaving this mine, so that after a crash its absence begins where its state ends.
  static void SetShownMine(MineType mineType);
  static void SaveLevelTime();
  static void SaveLogoutTime(MineType mineType);
  // Adds the time since the mine was left to its offline seconds, and returns those.
  static int GetOfflineSecTime(MineType mineType);
  [[nodiscard]] static bool EnableShowLoginReward(MineType mineType);
  static void GetOfflineRewardSuc(MineType mineType);

  // The income multiplier: prestige, boosts and research together.
  [[nodiscard]] static float GetBuffValue(MineType mineType);
  // What the mine yields per second by itself: nothing unless all three kinds of station are managed.
  [[nodiscard]] static BigNumber GetTotalExtraction(MineType mineType);
  [[nodiscard]] static BigNumber GetMinExtraction(MineType mineType);

  // The multipliers of the cards in use; at least 1.
  [[nodiscard]] static float GetMinerBuff();
  [[nodiscard]] static float GetElevatorBuff();
  [[nodiscard]] static float GetTransporterBuff();

  [[nodiscard]] static BigNumber GetMinerSpeed() { return {}; }
  [[nodiscard]] static BigNumber GetPlayerCoin() { return {}; }
  [[nodiscard]] static BigNumber GetPlayerMoney() { return {}; }
  [[nodiscard]] static BigNumber GetOfflineEarn() { return {}; }
};

}  // namespace lw
