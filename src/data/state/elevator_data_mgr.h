// The elevator of every mine, and the elevator managers.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/mine_type.h"
#include "data/state/data_interface.h"
#include "data/state/elevator_item.h"
#include "data/state/manager_roster.h"

namespace lw {

class ElevatorDataMgr final : public DataInterface, public ManagerRoster {
 public:
  ElevatorDataMgr();

  // Ore that was in the car at the save is found in the store.
  void LoadDataMgr() override;
  void SaveDataMgr() override;

  // Never null: a mine gets its elevator on first use.
  std::shared_ptr<ElevatorItem> GetElevatorByID(MineType mineType);
  [[nodiscard]] std::vector<std::shared_ptr<ElevatorItem>> GetEnumerator() const;
  [[nodiscard]] ManagerList GetEleManagerList(MineType mineType) const { return GetManagerList(mineType); }

  void AddLoadNum(MineType mineType, const BigNumber& value);
  void MinusLoadNum(MineType mineType, const BigNumber& value);
  void AddStoreNum(MineType mineType, const BigNumber& value);
  void MinusStoreNum(MineType mineType, const BigNumber& value);
  [[nodiscard]] BigNumber GetStoreNum(MineType mineType) const;

  void Upgrade(MineType mineType, int levels);
  // Zero without a manager, unless `ignoreManager`.
  [[nodiscard]] BigNumber GetExtractionByID(MineType mineType, bool ignoreManager);
  void PrestigeSuccess(MineType mineType);

 private:
  std::map<MineType, std::shared_ptr<ElevatorItem>> _elevatorDatas;
};

}  // namespace lw
