// A barrier in a mine's column of shafts: a row of the table "blockUnlockCost", or a mine's current barrier.
// Paying starts a countdown, and its end clears the way down.
#pragma once

#include "core/big_number.h"
#include "engine/scene/event.h"

namespace lw {

enum class BarrierStatus { Locked = 0, Unlocking = 1, Finish = 2 };

class BarrierItem {
 public:
  BarrierItem() = default;
  BarrierItem(int rowID, int shaftNumber, int timeSec, BigNumber cost)
      : id(rowID), index(shaftNumber), barrierCost(cost), timeSecond(timeSec) {}

  void ChangeState(BarrierStatus newState);
  // Takes everything from `other` but its subscribers, and raises nothing.
  void Copy(const BarrierItem& other);
  // Counts a second of a running countdown, and tells whether that ended it.
  bool UpdateSec();
  // A countdown that this takes to zero ends at the next tick.
  void ReduceSec(int seconds);

  Event<BarrierStatus> handler;  // Raised with the new state.

  int id = 0;
  int index = 0;  // The shaft, counted from 1, in whose place the barrier stands.
  BigNumber barrierCost;
  int timeSecond = 0;  // Left of the countdown.
  BarrierStatus state = BarrierStatus::Locked;
};

}  // namespace lw
