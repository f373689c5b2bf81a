/*
 * Keeps one elevator per mine, with its level and the coins in its car and its store. Records are
 * made on first use as clones of the table's elevator, so most methods go through GetElevatorByID
 * and need no check for a missing mine. The hired managers are kept by the base class, which this
 * class loads, saves and dismisses together with the elevators.
 */
#include "data/state/elevator_data_mgr.h"

#include "core/game_const.h"
#include "core/game_save_key.h"
#include "data/config/l_elevator_manager.h"
#include "data/state/save_string.h"

namespace lw {
namespace {

// Mine and level take one field each and the two amounts take two each: 1 + 1 + 2 + 2 = 6.
constexpr int kElevatorFields = 6;

}  // namespace

ElevatorDataMgr::ElevatorDataMgr()
    : ManagerRoster(EManagerType::Elevator, GameSaveKey::_PLAYER_Elevator_MANAGER_KEY,
                    GameSaveKey::_HIRE_ELEVATOR_MANAGER_COUNT) {}

void ElevatorDataMgr::LoadDataMgr() {
  _elevatorDatas.clear();
  ReadRecords(GameSaveKey::_PLAYER_ELEVATOR_KEY, kElevatorFields, [this](SaveRecord& record) {
    const MineType mine = record.Mine();
    const int level = record.Int(1, GameConst::_MAX_ELEVATOR_LEVEL);
    const BigNumber car = record.Amount();
    const BigNumber store = record.Amount();
    // Has to come before GetElevatorByID, which would create the entry that this looks for.
    record.Require(!_elevatorDatas.contains(mine), "repeats a mine");
    GetElevatorByID(mine)->level = level;
    // Coins saved in the car are moved to the store: 30 in the car and 70 in the store load as 100
    // in the store.
    AddStoreNum(mine, car.AddNoChange(store));
  });
  LoadManagers();
}

void ElevatorDataMgr::SaveDataMgr() {
  SaveWriter out;
  for (const auto& [mine, elevator] : _elevatorDatas) {
    out.Add(mine, elevator->level, elevator->loadGameCoin(), elevator->storeGameCoin());
  }
  out.Store(GameSaveKey::_PLAYER_ELEVATOR_KEY);
  SaveManagers();
}

std::shared_ptr<ElevatorItem> ElevatorDataMgr::GetElevatorByID(MineType mineType) {
  // A reference to the map's slot, so filling it below also puts the new record in the map.
  auto& elevator = _elevatorDatas[mineType];
  if (!elevator) {
    elevator = std::make_shared<ElevatorItem>();
    elevator->Clone(LElevatorManager::elevatorData());
  }
  return elevator;
}

std::vector<std::shared_ptr<ElevatorItem>> ElevatorDataMgr::GetEnumerator() const {
  // The list shares the live records, and holds just the mines that were loaded or asked for so
  // far.
  std::vector<std::shared_ptr<ElevatorItem>> elevators;
  for (const auto& [mine, elevator] : _elevatorDatas) elevators.push_back(elevator);
  return elevators;
}

void ElevatorDataMgr::AddLoadNum(MineType mineType, const BigNumber& value) {
  GetElevatorByID(mineType)->AddLoadGameCoin(value);
}

void ElevatorDataMgr::MinusLoadNum(MineType mineType, const BigNumber& value) {
  GetElevatorByID(mineType)->MinusLoadGameCoin(value);
}

void ElevatorDataMgr::AddStoreNum(MineType mineType, const BigNumber& value) {
  GetElevatorByID(mineType)->AddStoreGameCoin(value);
}

void ElevatorDataMgr::MinusStoreNum(MineType mineType, const BigNumber& value) {
  GetElevatorByID(mineType)->MinusStoreGameCoin(value);
}

BigNumber ElevatorDataMgr::GetStoreNum(MineType mineType) const {
  // Looks without creating, so a mine with no record yet reads as the default amount.
  const auto found = _elevatorDatas.find(mineType);
  return found == _elevatorDatas.end() ? BigNumber() : found->second->storeGameCoin();
}

void ElevatorDataMgr::Upgrade(MineType mineType, int levels) { GetElevatorByID(mineType)->AddLevel(levels); }

BigNumber ElevatorDataMgr::GetExtractionByID(MineType mineType, bool ignoreManager) {
  const auto elevator = GetElevatorByID(mineType);
  // Without an assigned manager the result is the default amount, unless the caller asks to ignore
  // that.
  if (!ignoreManager && !HaveAssignID(mineType, elevator->index)) return {};
  return LElevatorManager::GetExtraction(*elevator, mineType);
}

void ElevatorDataMgr::PrestigeSuccess(MineType mineType) {
  // The next request for this mine clones the table's elevator again, which drops its level and
  // coins.
  _elevatorDatas.erase(mineType);
  DismissAll(mineType);
}

}  // namespace lw
