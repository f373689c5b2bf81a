// The mines: their shafts and shaft managers, which of them are unlocked, and how often each was prestiged.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "data/mine_type.h"
#include "data/state/data_interface.h"
#include "data/state/manager_roster.h"
#include "data/state/shaft_item.h"

namespace lw {

using ShaftList = std::vector<std::shared_ptr<ShaftItem>>;

class MineDataMgr final : public DataInterface, public ManagerRoster {
 public:
  MineDataMgr();

  void LoadDataMgr() override;
  void SaveDataMgr() override;

  // The mine's shafts from the top down. A mine without any gets its first.
  ShaftList GetShaftDataList(MineType mineType);
  // At least 1: a mine that was never opened counts the shaft that it will start with.
  [[nodiscard]] int GetShaftCount(MineType mineType) const;
  [[nodiscard]] int GetShaftListCount(MineType mineType) const { return GetShaftCount(mineType); }
  // Null when the mine has no such shaft.
  [[nodiscard]] std::shared_ptr<ShaftItem> GetShaftItemByIDAndIndex(MineType mineType, int index) const;
  [[nodiscard]] ManagerList GetShaftManagerList(MineType mineType) const { return GetManagerList(mineType); }

  // `position` counts from 0 at the top. One beyond the list reads zero and changes nothing.
  [[nodiscard]] BigNumber GetCollectCoin(MineType mineType, int position) const;
  void AddCollectCoin(MineType mineType, int position, const BigNumber& value);
  void MinusCollectCoin(MineType mineType, int position, const BigNumber& value);

  void Upgrade(MineType mineType, int shaftIndex, int levels);
  void UnlockShaftByIndex(MineType mineType, int index);
  // The summed yield of the managed shafts, or of all.
  [[nodiscard]] BigNumber GetExtractionByID(MineType mineType, bool ignoreManager) const;

  [[nodiscard]] bool IsMineUnlock(MineType mineType) const;
  void UnlockMine(MineType mineType);
  // Whether the mine that must come first is unlocked.
  [[nodiscard]] bool IsReachCondition(MineType mineType) const;

  [[nodiscard]] int GetPrestigeLevel(MineType mineType) const;
  [[nodiscard]] float GetPrestigeBuffValue(MineType mineType) const;
  // Drops the mine's stations, managers and barrier. Records that a view still holds stay valid, but are no
  // longer part of the game.
  void PrestigeMine(MineType mineType);

  // Raised after a prestige.
  NumManipulationHandler LevelUp;

 private:
  void OnLevelUp() { LevelUp(); }

  [[nodiscard]] std::shared_ptr<ShaftItem> ShaftAt(MineType mineType, int position) const;
  // Adds new shafts until the mine has the one of `index`, and returns that. The table must have its row.
  ShaftItem& DigDownTo(MineType mineType, int index);
  void LoadShafts();
  void LoadMines();

  std::map<MineType, ShaftList> _mineShaftData;
  std::map<MineType, bool> _mineUnlockInfos;
  std::map<MineType, int> _minePrestigeInfos;
};

}  // namespace lw
