/*
 * Changes the ore in a shaft's box and raises ChangeNum after each change; taking more than the
 * box holds leaves it empty.
 */
#include "data/state/shaft_item.h"

namespace lw {

void ShaftItem::Clone(const ShaftItem& item) {
  index = item.index;
  // Set directly, so ChangeLevel is not raised.
  level = item.level;
  ShaftRow::operator=(item);
}

PriceCurve ShaftItem::price() const { return {updateCost, {updatePriceX}}; }

void ShaftItem::AddCollectCoin(BigNumber value) {
  collect_.Add(value);
  OnNumChanged();
}

void ShaftItem::MinusCollectCoin(BigNumber value) {
  TakeOre(collect_, value);
  OnNumChanged();
}

}  // namespace lw
