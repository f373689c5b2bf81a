/*
 * Holds the rules that the stations share for raising a level and for taking ore from a heap.
 */
#include "data/state/station_item.h"

#include "core/game_const.h"

namespace lw {

int LevelCap(EManagerType type) {
  if (type == EManagerType::Shaft) return GameConst::_MAX_SHAFT_LEVEL;
  return type == EManagerType::Elevator ? GameConst::_MAX_ELEVATOR_LEVEL : GameConst::_MAX_WAREHOUSE_LEVEL;
}

void StationItem::AddLevel(int levels) {
  level += std::min(levels, LevelCap(type()) - level);
  // Raised even at the cap, where no level was added.
  OnLevelChanged();
}

void StationItem::TakeOre(BigNumber& heap, const BigNumber& amount) {
  // An equal amount goes to the second branch, which leaves a plain zero.
  if (heap.IsBiggerAndNotEquals(amount)) {
    heap.Minus(amount);
  } else {
    heap = {};
  }
}

}  // namespace lw
