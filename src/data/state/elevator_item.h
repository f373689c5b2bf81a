// One mine's elevator: its row of the table, its level, the ore in its car and the ore in its store on top.
#pragma once

#include "data/state/station_item.h"

namespace lw {

struct ElevatorRow {
  BigNumber loadingSpeed;
  float loadingSpeedXBefore20 = 0;
  float loadingSpeedXAfter20 = 0;
  BigNumber load;
  float loadXBefore20 = 0;
  float loadXAfter20 = 0;
  float moveSpeed = 0;
  float movementSpeedX = 0;
  BigNumber updateCost;
  float updateCostXBefore20 = 0;
  float updateCostXAfter20 = 0;
};

class ElevatorItem final : public StationItem, public ElevatorRow {
 public:
  ElevatorItem() = default;
  ElevatorItem(int index, const ElevatorRow& row) : StationItem(index, 1), ElevatorRow(row) {}

  // Copies the index and the row; not the level, the ore or the subscribers.
  void Clone(const ElevatorItem& item);

  [[nodiscard]] EManagerType type() const override { return EManagerType::Elevator; }
  [[nodiscard]] PriceCurve price() const override;
  [[nodiscard]] float movementSpeed() const { return moveSpeed; }

  [[nodiscard]] const BigNumber& loadGameCoin() const { return loadGameCoin_; }
  void AddLoadGameCoin(BigNumber value);
  void MinusLoadGameCoin(BigNumber value);

  [[nodiscard]] const BigNumber& storeGameCoin() const { return storeGameCoin_; }
  void AddStoreGameCoin(BigNumber value);
  void MinusStoreGameCoin(BigNumber value);

  BigNumber loaderCapacity;
  NumManipulationHandler ChangeLoadNum;
  NumManipulationHandler ChangeStoreNum;

 private:
  void OnLoadNumChanged() { ChangeLoadNum(); }
  void OnStoreNumChanged() { ChangeStoreNum(); }

  BigNumber loadGameCoin_;
  BigNumber storeGameCoin_;
};

}  // namespace lw
