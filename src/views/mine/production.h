// The two rules by which everybody in a mine works: how a manager's skill speeds them up, and how much ore
// they move in a frame.
#pragma once

#include "core/big_number.h"
#include "data/state/manager_item.h"

namespace lw {

// 1 unless there is a manager, whose skill is of this kind and is running.
[[nodiscard]] inline float SpeedFactor(const ManagerItem* manager, EManagerBufKind kind) {
  return manager ? 1 + manager->GetEffectValue(kind) : 1;
}

struct Scoop {
  BigNumber amount;
  // The carrier is full with it. Adding up could say otherwise for ever, because sums are rounded.
  bool fills = false;
};

// As much of `wanted` as the `heap` has, and as fits on top of what is `held`.
[[nodiscard]] inline Scoop TakeScoop(const BigNumber& wanted, const BigNumber& heap, const BigNumber& held,
                                     const BigNumber& limit) {
  const BigNumber amount = wanted.IsBiggerThan(heap) ? heap : wanted;
  if (limit.IsBiggerAndNotEquals(held.AddNoChange(amount))) return {amount};
  return {BigNumber::Min({amount, limit.MinusNoChange(held)}), true};
}

}  // namespace lw
