#include "data/state/warehouse_item.h"

namespace lw {

void WarehouseItem::Clone(const WarehouseItem& item) {
  index = item.index;
  WarehouseRow::operator=(item);
}

PriceCurve WarehouseItem::price() const {
  return {updateCost, {.before = updateCostXBefore25, .after = updateCostXAfter25, .split = 25}};
}

void WarehouseItem::AddTransportation(BigNumber value) {
  transportation_.Add(value);
  ChangeNum();
}

void WarehouseItem::MinusTransportation(BigNumber value) {
  TakeOre(transportation_, value);
  ChangeNum();
}

}  // namespace lw
