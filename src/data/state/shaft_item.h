// One shaft: its row of the shaft table, its level, and the ore that waits in its box.
#pragma once

#include "data/state/station_item.h"

namespace lw {

struct ShaftRow {
  BigNumber unlockCost;
  BigNumber updateCost;
  float updatePriceX = 0;
  int minersBase = 0;
  int walkingSpeedBase = 0;
  BigNumber miningSpeedBase;
  float miningSpeedX = 0;
  BigNumber workerCapactiyBase;
  float workerCapactiyBaseX = 0;
  int adcount = 0;  // Rewarded ads that unlock the shaft without coins.
};

class ShaftItem final : public StationItem, public ShaftRow {
 public:
  ShaftItem() = default;
  ShaftItem(int index, int level, const ShaftRow& row) : StationItem(index, level), ShaftRow(row) {}

  // Copies the index, the level and the row; not the box, nor the subscribers.
  void Clone(const ShaftItem& item);

  [[nodiscard]] EManagerType type() const override { return EManagerType::Shaft; }
  [[nodiscard]] PriceCurve price() const override;

  [[nodiscard]] const BigNumber& collect() const { return collect_; }
  void AddCollectCoin(BigNumber value);
  void MinusCollectCoin(BigNumber value);

  NumManipulationHandler ChangeNum;

 private:
  void OnNumChanged() { ChangeNum(); }

  BigNumber collect_;
};

}  // namespace lw
