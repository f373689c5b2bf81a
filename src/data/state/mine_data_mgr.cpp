/*
 * Holds each mine's shafts as a list without gaps, so a shaft's position is its index minus that
 * of the first shaft. DigDownTo is the one place where a list grows, and ShaftAt is the bounds
 * check behind the reads and changes of single shafts, which do nothing when it returns null.
 * Unlocked mines and prestige levels are kept in maps of their own. A prestige clears what is held
 * here, passes the reset on to the elevator, warehouse and barrier keepers, and raises its event
 * last.
 */
#include "data/state/mine_data_mgr.h"

#include <set>

#include "core/game_const.h"
#include "core/game_save_key.h"
#include "data/config/l_mine_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/map_lookup.h"
#include "data/state/achievement_mgr.h"
#include "data/state/barrier_data_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/save_string.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

constexpr int kFirstShaft = GameConst::_SHAFT_ID_BEGIN;
// Mine, index, level and the ore, whose amount takes two fields.
constexpr int kShaftFields = 5;

// DigDownTo dereferences the table's row without a test, so an index from a save or a caller has
// to pass here first.
bool IsShaftIndex(int index) {
  return index < kFirstShaft + GameConst::_SHAFT_MAX_COUNT && LShaftManager::GetShaftItem(index);
}

}  // namespace

MineDataMgr::MineDataMgr()
    : ManagerRoster(EManagerType::Shaft, GameSaveKey::_PLAYER_SHAFT_MANAGER_KEY,
                    GameSaveKey::_HIRE_SHAFT_MANAGER_COUNT) {}

void MineDataMgr::LoadDataMgr() {
  LoadShafts();
  LoadManagers();
  LoadMines();
}

// A shaft whose record is damaged comes back new if there are shafts below it, so that those are not lost.
void MineDataMgr::LoadShafts() {
  _mineShaftData.clear();
  // Being in the list does not show that a shaft's record was read: a record for the third shaft
  // also creates the first two, and their own records may still follow.
  std::set<std::pair<MineType, int>> seen;
  ReadRecords(GameSaveKey::_PLAYER_SHAFT_KEY, kShaftFields, [&](SaveRecord& record) {
    const MineType mine = record.Mine();
    const int index = record.Int();
    const int level = record.Int(1, GameConst::_MAX_SHAFT_LEVEL);
    const BigNumber ore = record.Amount();
    record.Require(IsShaftIndex(index), "no such shaft");
    record.Require(seen.emplace(mine, index).second, "repeats a shaft");
    ShaftItem& shaft = DigDownTo(mine, index);
    shaft.level = level;
    // Ore is added, not set, so reading a shaft twice would double it; `seen` rules that out.
    shaft.AddCollectCoin(ore);
  });
}

void MineDataMgr::LoadMines() {
  _mineUnlockInfos.clear();
  ReadRecords(GameSaveKey::_PLAYER_MINE_UNLOCK_INFO, 2, [this](SaveRecord& record) {
    const MineType mine = record.Mine();
    record.Require(_mineUnlockInfos.emplace(mine, record.Bool()).second, "repeats a mine");
  });
  // Comes after the records, so the gold mine is open whatever the save says. Done earlier, it
  // would make the mine's own record look like a repeat.
  UnlockMine(MineType::Gold);

  _minePrestigeInfos.clear();
  ReadRecords(GameSaveKey::_PLAYER_MINE_PRESTIGE_INFO, 2, [this](SaveRecord& record) {
    const MineType mine = record.Mine();
    const int level = record.Int(0, GameConst::_MAX_PRESTIGE_LEVEL);
    record.Require(_minePrestigeInfos.emplace(mine, level).second, "repeats a mine");
  });
}

void MineDataMgr::SaveDataMgr() {
  SaveWriter shafts;
  for (const auto& [mine, list] : _mineShaftData) {
    for (const auto& shaft : list) shafts.Add(mine, shaft->index, shaft->level, shaft->collect());
  }
  shafts.Store(GameSaveKey::_PLAYER_SHAFT_KEY);

  SaveManagers();

  StorePairs(_mineUnlockInfos, GameSaveKey::_PLAYER_MINE_UNLOCK_INFO);
  StorePairs(_minePrestigeInfos, GameSaveKey::_PLAYER_MINE_PRESTIGE_INFO);
}

ShaftItem& MineDataMgr::DigDownTo(MineType mineType, int index) {
  ShaftList& list = _mineShaftData[mineType];
  // Starts at the first index that is missing. With two shafts present, asking for the fourth adds
  // the third and the fourth; asking for one that exists adds none.
  for (int next = kFirstShaft + static_cast<int>(list.size()); next <= index; ++next) {
    const auto& shaft = list.emplace_back(std::make_shared<ShaftItem>());
    shaft->Clone(*LShaftManager::GetShaftItem(next));
    if (next != kFirstShaft) shaft->level = 1;
  }
  // The reference is to the shaft, not to the list's slot, so it stays good when the list grows
  // later.
  return *list[index - kFirstShaft];
}

std::shared_ptr<ShaftItem> MineDataMgr::ShaftAt(MineType mineType, int position) const {
  const auto found = _mineShaftData.find(mineType);
  // A position can be negative, as GetShaftItemByIDAndIndex subtracts the first index from
  // whatever it is given. std::ssize is signed, which keeps the comparison signed too.
  if (found == _mineShaftData.end() || position < 0 || position >= std::ssize(found->second)) return nullptr;
  return found->second[position];
}

ShaftList MineDataMgr::GetShaftDataList(MineType mineType) {
  // Makes sure of the first shaft, and so of the map entry. The list returned is a copy: shafts
  // opened later do not appear in it.
  DigDownTo(mineType, kFirstShaft);
  return _mineShaftData[mineType];
}

int MineDataMgr::GetShaftCount(MineType mineType) const {
  const auto found = _mineShaftData.find(mineType);
  return found == _mineShaftData.end() ? 1 : static_cast<int>(found->second.size());
}

std::shared_ptr<ShaftItem> MineDataMgr::GetShaftItemByIDAndIndex(MineType mineType, int index) const {
  return ShaftAt(mineType, index - kFirstShaft);
}

BigNumber MineDataMgr::GetCollectCoin(MineType mineType, int position) const {
  const auto shaft = ShaftAt(mineType, position);
  return shaft ? shaft->collect() : BigNumber();
}

void MineDataMgr::AddCollectCoin(MineType mineType, int position, const BigNumber& value) {
  if (const auto shaft = ShaftAt(mineType, position)) shaft->AddCollectCoin(value);
}

void MineDataMgr::MinusCollectCoin(MineType mineType, int position, const BigNumber& value) {
  if (const auto shaft = ShaftAt(mineType, position)) shaft->MinusCollectCoin(value);
}

// Takes the shaft's index, unlike the ore methods above, which take its position.
void MineDataMgr::Upgrade(MineType mineType, int shaftIndex, int levels) {
  if (const auto shaft = GetShaftItemByIDAndIndex(mineType, shaftIndex)) shaft->AddLevel(levels);
}

void MineDataMgr::UnlockShaftByIndex(MineType mineType, int index) {
  if (!IsShaftIndex(index) || GetShaftItemByIDAndIndex(mineType, index)) {
    return LogError("Shaft {} of {} does not exist or is open already", index, MineSceneName(mineType));
  }
  // DigDownTo leaves the level of a mine's first shaft alone, so it is set here for every case.
  // Missing shafts above this one are created along with it.
  DigDownTo(mineType, index).level = 1;
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::UNLOCK_MINESHAFT, 1);
}

BigNumber MineDataMgr::GetExtractionByID(MineType mineType, bool ignoreManager) const {
  BigNumber total;
  // The list has no gaps, so the first null is its end. A mine without shafts yields zero.
  for (int position = 0; const auto shaft = ShaftAt(mineType, position); ++position) {
    // Being assigned is enough; the manager's skill need not be running.
    if (ignoreManager || HaveAssignID(mineType, shaft->index))
      total.Add(LShaftManager::GetExtraction(*shaft));
  }
  return total;
}

bool MineDataMgr::IsMineUnlock(MineType mineType) const {
  const auto found = _mineUnlockInfos.find(mineType);
  // None counts as unlocked, so a mine that has None before it meets its condition at once.
  return found == _mineUnlockInfos.end() ? mineType == MineType::None : found->second;
}

void MineDataMgr::UnlockMine(MineType mineType) { _mineUnlockInfos[mineType] = true; }

bool MineDataMgr::IsReachCondition(MineType mineType) const {
  return IsMineUnlock(LMineManager::GetPreMineType(mineType));
}

int MineDataMgr::GetPrestigeLevel(MineType mineType) const {
  return ValueOrDefault(_minePrestigeInfos, mineType);
}

float MineDataMgr::GetPrestigeBuffValue(MineType mineType) const {
  const int level = GetPrestigeLevel(mineType);
  // Level 0 is not looked up in the table; it gives 1, which changes nothing as a factor.
  return level > 0 ? LMineManager::GetPrestigeIncome(mineType, level) : 1;
}

void MineDataMgr::PrestigeMine(MineType mineType) {
  // A mine without an entry starts from 0 and so becomes 1. The caller has to respect the top
  // level, because LoadMines refuses a higher one.
  ++_minePrestigeInfos[mineType];
  _mineShaftData.erase(mineType);
  DismissAll(mineType);
  ZGameDataMgr::_elevatorDataMgr().PrestigeSuccess(mineType);
  ZGameDataMgr::_warehouseDataMgr().PrestigeSuccess(mineType);
  ZGameDataMgr::_barrierMgr().PrestigeSuccess(mineType);
  // Last, so that subscribers find the shafts, managers and other stations already reset.
  OnLevelUp();
}

}  // namespace lw
