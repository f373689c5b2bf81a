// One mine's warehouse: its row of the table, its level, and the ore that its transporters are carrying.
#pragma once

#include "data/state/station_item.h"

namespace lw {

struct WarehouseRow {
  BigNumber loadingSpeed;
  float loadingSpeedXBefore20 = 0;  // These two also grow the load.
  float loadingSpeedXAfter20 = 0;
  BigNumber loadPerTransporter;
  float walkingSpeed = 0;
  int transporters = 0;
  BigNumber updateCost;
  float updateCostXBefore25 = 0;
  float updateCostXAfter25 = 0;
};

class WarehouseItem final : public StationItem, public WarehouseRow {
 public:
  WarehouseItem() = default;
  WarehouseItem(int index, const WarehouseRow& row) : StationItem(index, 1), WarehouseRow(row) {}

  // Copies the index and the row; not the level, the ore or the subscribers.
  void Clone(const WarehouseItem& item);

  [[nodiscard]] EManagerType type() const override { return EManagerType::Warehouse; }
  [[nodiscard]] PriceCurve price() const override;

  [[nodiscard]] const BigNumber& totalTransportation() const { return transportation_; }
  void AddTransportation(BigNumber value);
  void MinusTransportation(BigNumber value);

  NumManipulationHandler ChangeNum;

 private:
  void OnNumChanged() { ChangeNum(); }

  BigNumber transportation_;
};

}  // namespace lw
