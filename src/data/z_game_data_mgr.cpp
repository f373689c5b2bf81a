/*
 * Holds the player's state in one hub and answers questions that span several keepers. `InitData`
 * builds the keepers in a fixed order and sets `loaded` last; ticking, reloading the barriers and
 * saving do nothing before that, while an accessor throws until its own keeper exists. A mine's
 * absence is kept in two values, the moment it was left and the seconds already counted, and
 * `GetOfflineSecTime` folds the first into the second. Logout times are written from `LogoutTime`,
 * so a pause freezes them.
 */
#include "data/z_game_data_mgr.h"

#include <algorithm>
#include <stdexcept>

#include "core/user_default.h"
#include "data/state/achievement_mgr.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/research_data_mgr.h"
#include "data/state/save_date.h"
#include "data/state/sign_reward_mgr.h"
#include "data/state/task_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "engine/run_state.h"

#include "core/numbered.h"

namespace lw {
namespace {

// A shorter absence is not worth a dialog.
constexpr double kShortestRewardedAbsence = 15;

// Starts out empty, so that creating the hub loads nothing and the order of loading is decided in
// `InitData` alone.
template <class T>
class Keeper {
 public:
  // The new keeper is in place before its `LoadDataMgr` runs, so code called from there can
  // already reach it through its accessor. A second `Load` destroys the old keeper, and references
  // to it then dangle.
  void Load() { keeper_.emplace().LoadDataMgr(); }

  T& Get() {
    if (!keeper_) throw std::logic_error("The player's state is used before it is loaded");
    return *keeper_;
  }

 private:
  std::optional<T> keeper_;
};

struct Hub {
  Keeper<SignRewardMgr> signIn;
  Keeper<WarehouseDataMgr> warehouses;
  Keeper<ElevatorDataMgr> elevators;
  Keeper<BoostMgr> boosts;
  Keeper<AchievementMgr> achievements;
  Keeper<BarrierDataManager> barriers;
  Keeper<ResearchDataMgr> research;
  Keeper<MineDataMgr> mines;
  Keeper<ChestDataMgr> chests;
  Keeper<TaskDataMgr> tasks;
  bool loaded = false;
  std::optional<WallTime> pausedAt;
  MineType shownMine = MineType::None;
};

Hub& TheHub() { return RunState<Hub>(); }

WallTime LogoutTime() { return TheHub().pausedAt.value_or(Now()); }

std::string LogoutKey(MineType mine) { return Numbered(GameSaveKey::_PLAYER_LOGOUT_TIME, mine); }
std::string OfflineKey(MineType mine) { return Numbered(GameSaveKey::_PLAYER_OFFLINE_SEC, mine); }

// A saved value outside 0 to 259200, which is 72 hours, is pulled to the nearer end, so the sums
// built on it start in range.
int StoredOfflineSeconds(MineType mine) {
  return std::clamp(UserDefault::getInstance().getIntegerForKey(OfflineKey(mine)), 0,
                    ZGameDataMgr::kMaxOfflineSeconds);
}

// The seconds take the place of the logout time, so that no absence is counted twice.
void SettleOfflineSeconds(MineType mine, int seconds) {
  UserDefault::getInstance().setIntegerForKey(OfflineKey(mine), seconds);
  UserDefault::getInstance().DeleteKey(LogoutKey(mine));
}

// Finds the research entry by the mine's distance from Gold, so both enums must list the mines in
// the same order. What is no mine gets 0 percent, which leaves the income as it is.
float ResearchPercent(MineType mine) {
  if (!IsMine(mine)) return 0;
  const int promote =
      static_cast<int>(ResearchPromote::Gold) + static_cast<int>(mine) - static_cast<int>(MineType::Gold);
  return ZGameDataMgr::_researchMgr().GetSkillBuff(static_cast<ResearchPromote>(promote));
}

// A buff below 1, such as 0, becomes 1, so a caller can multiply by the result without wiping out
// its value.
float CardBuff(CardType type) { return std::max(1.0F, ZGameDataMgr::_chestDataMgr().GetBuff(type)); }

}  // namespace

SignRewardMgr& ZGameDataMgr::_signRewardMgr() { return TheHub().signIn.Get(); }
WarehouseDataMgr& ZGameDataMgr::_warehouseDataMgr() { return TheHub().warehouses.Get(); }
ElevatorDataMgr& ZGameDataMgr::_elevatorDataMgr() { return TheHub().elevators.Get(); }
BoostMgr& ZGameDataMgr::_boostMgr() { return TheHub().boosts.Get(); }
AchievementMgr& ZGameDataMgr::_achievementMgr() { return TheHub().achievements.Get(); }
BarrierDataManager& ZGameDataMgr::_barrierMgr() { return TheHub().barriers.Get(); }
ResearchDataMgr& ZGameDataMgr::_researchMgr() { return TheHub().research.Get(); }
MineDataMgr& ZGameDataMgr::_mineDataMgr() { return TheHub().mines.Get(); }
ChestDataMgr& ZGameDataMgr::_chestDataMgr() { return TheHub().chests.Get(); }
TaskDataMgr& ZGameDataMgr::_taskDataMgr() { return TheHub().tasks.Get(); }

// Works because the three station keepers are themselves rosters. Any type other than shaft and
// elevator gets the warehouses.
ManagerRoster& ZGameDataMgr::Managers(EManagerType type) {
  if (type == EManagerType::Shaft) return _mineDataMgr();
  if (type == EManagerType::Elevator) return _elevatorDataMgr();
  return _warehouseDataMgr();
}

// If a step throws on the first run, `loaded` stays false and `SaveData` cannot write a
// half-loaded state over the save.
void ZGameDataMgr::InitData() {
  Hub& hub = TheHub();
  hub.mines.Load();
  hub.research.Load();
  hub.achievements.Load();  // Before the warehouses, whose load pays out coins.
  hub.signIn.Load();        // Before the login is counted, as it reads the last one.
  hub.warehouses.Load();
  hub.elevators.Load();
  hub.boosts.Load();
  hub.barriers.Load();
  hub.chests.Load();
  hub.tasks.Load();  // Last, as it counts the stations' levels.
  LoginGame();
  hub.loaded = true;
}

bool ZGameDataMgr::IsLoaded() { return TheHub().loaded; }

// Counts at most one login a day: a second call on the same day returns before it touches the
// stored time. With no stored time, the login counts as the first. The achievements must be loaded
// by then.
void ZGameDataMgr::LoginGame() {
  const std::optional<WallTime> lastLogin = LoadDate(GameSaveKey::_PLAYER_LOGIN_TIME);
  if (lastLogin && !IsNewDaySince(*lastLogin)) return;
  StoreDate(GameSaveKey::_PLAYER_LOGIN_TIME, Now());
  _achievementMgr().CompleteAchievement(AchievementType::LOGIN_COUNT, 1);
}

void ZGameDataMgr::UpdateSec() {
  if (!IsLoaded()) return;
  _mineDataMgr().UpdateSec();
  _elevatorDataMgr().UpdateSec();
  _warehouseDataMgr().UpdateSec();
  _boostMgr().UpdateSec();
  _barrierMgr().UpdateSec();
  _chestDataMgr().UpdateSec();
}

// Loads into the barrier keeper that is already there instead of making a new one, so references
// to it stay valid.
void ZGameDataMgr::reloadData() {
  if (IsLoaded()) _barrierMgr().LoadDataMgr();
}

void ZGameDataMgr::SaveData() {
  if (!IsLoaded()) return;
  _signRewardMgr().SaveDataMgr();
  _warehouseDataMgr().SaveDataMgr();
  _elevatorDataMgr().SaveDataMgr();
  _boostMgr().SaveDataMgr();
  _achievementMgr().SaveDataMgr();
  _barrierMgr().SaveDataMgr();
  _researchMgr().SaveDataMgr();
  _mineDataMgr().SaveDataMgr();
  _chestDataMgr().SaveDataMgr();
  _taskDataMgr().SaveDataMgr();
  // The times go in before `SaveAll`, so they are flushed together with the state they belong to.
  SaveLevelTime();
  if (const MineType shown = TheHub().shownMine; IsMine(shown)) SaveLogoutTime(shown);
  UserDefault::getInstance().SaveAll();
}

// Pausing again while paused keeps the first moment, because `LogoutTime` then returns the one
// already held. Save after resuming and the logout times are those of the save again.
void ZGameDataMgr::SetPaused(bool paused) {
  TheHub().pausedAt = paused ? std::optional(LogoutTime()) : std::nullopt;
}

void ZGameDataMgr::SetShownMine(MineType mineType) { TheHub().shownMine = mineType; }

void ZGameDataMgr::SaveLevelTime() { StoreDate(GameSaveKey::_PLAYER_LOGOUT_TIME, LogoutTime()); }

void ZGameDataMgr::SaveLogoutTime(MineType mineType) { StoreDate(LogoutKey(mineType), LogoutTime()); }

// With 600 seconds stored and 120 away, it stores and returns 720; a second call finds no logout
// time and returns 720 again. 250000 stored and 20000 away stop at 259200. If the clock was set
// back, the time away is negative and only the stored seconds count.
int ZGameDataMgr::GetOfflineSecTime(MineType mineType) {
  const int stored = StoredOfflineSeconds(mineType);
  const double away = SecondsSince(LogoutKey(mineType)).value_or(0);
  if (away <= 0) return stored;
  const auto seconds = static_cast<int>(std::min<double>(stored + away, kMaxOfflineSeconds));
  SettleOfflineSeconds(mineType, seconds);
  return seconds;
}

// Ask this before `GetOfflineSecTime`, which deletes the logout time: without one the answer is
// no, whatever is stored. 10 seconds away and 6 stored make 16, just over the limit.
bool ZGameDataMgr::EnableShowLoginReward(MineType mineType) {
  const std::optional<double> away = SecondsSince(LogoutKey(mineType));
  return away && *away + StoredOfflineSeconds(mineType) > kShortestRewardedAbsence;
}

void ZGameDataMgr::GetOfflineRewardSuc(MineType mineType) { SettleOfflineSeconds(mineType, 0); }

// The three factors multiply: a prestige of 3, a boost of 2 and 50 percent from research give 3 *
// 2 * 1.5 = 9.
float ZGameDataMgr::GetBuffValue(MineType mineType) {
  const auto boost = static_cast<float>(_boostMgr().GetBoostEffect());
  return _mineDataMgr().GetPrestigeBuffValue(mineType) * boost * (ResearchPercent(mineType) / 100 + 1);
}

// Anything not above zero comes back as a plain default number.
BigNumber ZGameDataMgr::GetTotalExtraction(MineType mineType) {
  const BigNumber slowest = GetMinExtraction(mineType);
  return slowest.IsBiggerThanZero() ? slowest : BigNumber();
}

// The stations form a chain, so the slowest limits the mine: 300 for the elevator, 200 for the
// shafts and 500 for the warehouse give 200.
BigNumber ZGameDataMgr::GetMinExtraction(MineType mineType) {
  return BigNumber::Min({_elevatorDataMgr().GetExtractionByID(mineType, false),
                         _mineDataMgr().GetExtractionByID(mineType, false),
                         _warehouseDataMgr().GetExtractionByID(mineType, false)});
}

float ZGameDataMgr::GetMinerBuff() { return CardBuff(CardType::Miner); }
float ZGameDataMgr::GetElevatorBuff() { return CardBuff(CardType::Elevator); }
float ZGameDataMgr::GetTransporterBuff() { return CardBuff(CardType::Transporter); }

}  // namespace lw
