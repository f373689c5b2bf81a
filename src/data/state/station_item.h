// What a shaft, an elevator and a warehouse have in common: an index, a level and a price for the next one.
#pragma once

#include "core/big_number.h"
#include "data/config/growth.h"
#include "data/state/data_interface.h"
#include "data/station_types.h"

namespace lw {

[[nodiscard]] int LevelCap(EManagerType type);

class StationItem {
 public:
  StationItem(const StationItem&) = delete;
  StationItem& operator=(const StationItem&) = delete;
  virtual ~StationItem() = default;

  [[nodiscard]] virtual EManagerType type() const = 0;
  [[nodiscard]] virtual PriceCurve price() const = 0;

  // Stops at the level cap.
  void AddLevel(int levels);

  int index = 0;
  int level = 1;
  NumManipulationHandler ChangeLevel;

 protected:
  StationItem() = default;
  StationItem(int index, int level) : index(index), level(level) {}

  void OnLevelChanged() { ChangeLevel(); }

  // Takes `amount` out of `heap`. Taking too much empties it, even from a unit step above, where plain
  // subtraction would leave it whole and so double the ore.
  static void TakeOre(BigNumber& heap, const BigNumber& amount);
};

}  // namespace lw
