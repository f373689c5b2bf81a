/*
 * Runs a barrier's countdown; subscribers hear of changes through ChangeState alone, which skips a
 * repeated state.
 */
#include "data/config/barrier_item.h"

#include <algorithm>

#include "data/saturating.h"

namespace lw {

void BarrierItem::ChangeState(BarrierStatus newState) {
  if (newState == state) return;
  state = newState;
  handler(newState);
}

// An event that is assigned to keeps its own subscribers.
void BarrierItem::Copy(const BarrierItem& other) { *this = other; }

bool BarrierItem::UpdateSec() {
  if (state != BarrierStatus::Unlocking) return false;
  // One second left becomes 0 and finishes now; 0 left by ReduceSec becomes -1 and finishes too.
  timeSecond = SaturatingAdd(timeSecond, -1);
  if (timeSecond > 0) return false;
  ChangeState(BarrierStatus::Finish);
  return true;
}

void BarrierItem::ReduceSec(int seconds) { timeSecond = std::max(SaturatingAdd(timeSecond, -seconds), 0); }

}  // namespace lw
