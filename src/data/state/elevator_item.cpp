#include "data/state/elevator_item.h"

namespace lw {

void ElevatorItem::Clone(const ElevatorItem& item) {
  index = item.index;
  ElevatorRow::operator=(item);
}

PriceCurve ElevatorItem::price() const {
  return {updateCost, {.before = updateCostXBefore20, .after = updateCostXAfter20, .split = 20}};
}

void ElevatorItem::AddLoadGameCoin(BigNumber value) {
  loadGameCoin_.Add(value);
  ChangeLoadNum();
}

void ElevatorItem::MinusLoadGameCoin(BigNumber value) {
  TakeOre(loadGameCoin_, value);
  ChangeLoadNum();
}

void ElevatorItem::AddStoreGameCoin(BigNumber value) {
  storeGameCoin_.Add(value);
  ChangeStoreNum();
}

void ElevatorItem::MinusStoreGameCoin(BigNumber value) {
  TakeOre(storeGameCoin_, value);
  ChangeStoreNum();
}

}  // namespace lw
