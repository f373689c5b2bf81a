/*
 * Changes the ore held in an elevator's car and store. Each method alters the amount first and
 * raises the matching event second, so subscribers already read the new figure.
 */
#include "data/state/elevator_item.h"

namespace lw {
namespace {

constexpr int kPriceSplit = 20;

}  // namespace

void ElevatorItem::Clone(const ElevatorItem& item) {
  // The index is not part of the row, so the assignment below would not carry it over.
  index = item.index;
  ElevatorRow::operator=(item);
}

PriceCurve ElevatorItem::price() const {
  return {updateCost, {.before = updateCostXBefore20, .after = updateCostXAfter20, .split = kPriceSplit}};
}

void ElevatorItem::AddLoadGameCoin(BigNumber value) {
  loadGameCoin_.Add(value);
  OnLoadNumChanged();
}

void ElevatorItem::MinusLoadGameCoin(BigNumber value) {
  TakeOre(loadGameCoin_, value);
  OnLoadNumChanged();
}

void ElevatorItem::AddStoreGameCoin(BigNumber value) {
  storeGameCoin_.Add(value);
  OnStoreNumChanged();
}

void ElevatorItem::MinusStoreGameCoin(BigNumber value) {
  TakeOre(storeGameCoin_, value);
  OnStoreNumChanged();
}

}  // namespace lw
