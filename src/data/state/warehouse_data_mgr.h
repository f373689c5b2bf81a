// The player's wallet, the warehouse of every mine, and the warehouse managers.
#pragma once

#include <map>
#include <memory>

#include "data/mine_type.h"
#include "data/state/data_interface.h"
#include "data/state/manager_roster.h"
#include "data/state/warehouse_item.h"

namespace lw {

class WarehouseDataMgr final : public DataInterface, public ManagerRoster {
 public:
  static constexpr int kStartingCoins = 1000;
  static constexpr int kStartingDiamonds = 100;

  WarehouseDataMgr();

  // Ore that was being carried at the save is paid out as coins.
  void LoadDataMgr() override;
  void SaveDataMgr() override;

  // The wallet never refuses a spend: callers check the balance first.
  [[nodiscard]] const BigNumber& gameCoin() const { return _gameCoin; }
  void PlusGameCoin(BigNumber number);
  void MinusGameCoin(BigNumber number);

  // Diamonds stay between 0 and the largest `int`.
  [[nodiscard]] int gameMoney() const { return _gameMoney; }
  void PlusGameMoney(int number);
  void MinusGameMoney(int number);

  int GetGameProCount(int propID);
  void AddGameProCount(int propID, int count);
  void MinusGameProCount(int propID, int count);

  // Never null: a mine gets its warehouse on first use.
  std::shared_ptr<WarehouseItem> GetWarehouseByID(MineType mineType);
  [[nodiscard]] ManagerList GetWarehouseManagerList(MineType mineType) const {
    return GetManagerList(mineType);
  }

  void Upgrade(MineType mineType, int levels);
  void AddTotalTransportation(MineType mineType, const BigNumber& value);
  void MinusTotalTransportation(MineType mineType, const BigNumber& value);
  // Zero without a manager, unless `ignoreManager`.
  [[nodiscard]] BigNumber GetExtractionByID(MineType mineType, bool ignoreManager);
  void PrestigeSuccess(MineType mineType);

  NumManipulationHandler ChangeNum;       // The coins changed.
  NumManipulationHandler ChangeMoneyNum;  // The diamonds changed.

 private:
  void OnNumChanged() { ChangeNum(); }
  void OnMoneyChanged() { ChangeMoneyNum(); }

  void LoadWallet();

  BigNumber _gameCoin;
  int _gameMoney = 0;
  std::map<int, int> _propData;
  std::map<MineType, std::shared_ptr<WarehouseItem>> _wareHouseData;
};

}  // namespace lw
