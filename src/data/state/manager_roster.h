// The managers of one kind of station in all mines: hiring, assigning, selling, their timers and their keys.
// Each of the three station keepers is one; `ZGameDataMgr::Managers` finds it by kind.
#pragma once

#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "core/big_number.h"
#include "data/mine_type.h"
#include "data/state/manager_item.h"

namespace lw {

class SaveRecord;

using ManagerList = std::vector<std::shared_ptr<ManagerItem>>;

class ManagerRoster {
 public:
  // In the order of hiring.
  [[nodiscard]] ManagerList GetManagerList(MineType mineType) const;
  // The manager who runs the station of index `assignID`, or null.
  [[nodiscard]] std::shared_ptr<ManagerItem> GetManagerItem(MineType mineType, int assignID) const;
  [[nodiscard]] bool HaveAssignID(MineType mineType, int assignID) const;

  // Draws a manager, who takes over station `assignID` if it is free and the tutorial is over. The caller
  // takes the price.
  std::shared_ptr<ManagerItem> AddNewHireManager(MineType mineType, bool isAd, int assignID);
  int GetHireManagerCount(MineType mineType);
  void PlusHireCount(MineType mineType);
  [[nodiscard]] BigNumber GetHireManagerCost(MineType mineType);

  void UnassignedManager(MineType mineType, int assignObjectID);
  void AssignedManager(MineType mineType, const std::shared_ptr<ManagerItem>& manager, int assignID);
  void RemoveManager(MineType mineType, const std::shared_ptr<ManagerItem>& manager);

  void UpdateSec();

 protected:
  ManagerRoster(EManagerType type, std::string_view managerKey, std::string_view hireCountKey);
  ~ManagerRoster() = default;

  void LoadManagers();
  void SaveManagers() const;
  // Forgets the mine's managers and its hire count.
  void DismissAll(MineType mineType);

 private:
  [[nodiscard]] std::shared_ptr<ManagerItem> MakeManager(EManagerBufKind skill, EManagerTitle title) const;
  void ReadManager(SaveRecord& record);

  EManagerType type_;
  std::string_view managerKey_;
  std::string_view hireCountKey_;
  std::vector<EManagerBufKind> buffs;
  std::map<MineType, ManagerList> managers_;
  std::map<MineType, int> _hireManagerData;
};

}  // namespace lw
