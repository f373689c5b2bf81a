/*
 * Changes the ore in transit and raises ChangeNum after each change, and builds the price curve
 * from the two growth factors of the row and the split between them.
 */
#include "data/state/warehouse_item.h"

namespace lw {
namespace {

constexpr int kPriceSplit = 25;

}  // namespace

void WarehouseItem::Clone(const WarehouseItem& item) {
  index = item.index;
  WarehouseRow::operator=(item);
}

PriceCurve WarehouseItem::price() const {
  return {updateCost, {.before = updateCostXBefore25, .after = updateCostXAfter25, .split = kPriceSplit}};
}

void WarehouseItem::AddTransportation(BigNumber value) {
  transportation_.Add(value);
  OnNumChanged();
}

void WarehouseItem::MinusTransportation(BigNumber value) {
  // Taking more than is being carried leaves nothing.
  TakeOre(transportation_, value);
  OnNumChanged();
}

}  // namespace lw
