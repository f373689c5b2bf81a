// One task of the chain that guides the player through the Gold mine, with the progress made on it.
#pragma once

#include "core/big_number.h"

namespace lw {

enum class TaskType { Shaft = 1, Elevator = 2, Warehouse = 3, Manager = 4, Dial = 5 };
enum class TaskState { UNCOMPLETED = 1, COMPLETED = 2, CLAIMED = 3 };
enum class PrizeType { Gold = 1, Diamond = 2 };

struct TaskTarget {
  TaskType taskType{};
  int targetID = 0;  // A station's index; for hires an `EManagerType` number; 0 for the wheel.
  int count = 0;     // The level, hires or spins to reach.
};

class TaskItem {
 public:
  TaskItem(int taskID, int pTID, float prize, int prizeUnit, PrizeType prizeType, int jumpID, int priority,
           TaskTarget target)
      : _taskID(taskID),
        _pTID(pTID),
        _prize(prize),
        _prizeUnit(prizeUnit),
        _prizeType(prizeType),
        _jumpID(jumpID),
        _priority(priority),
        _target(target) {}

  // Adds to the progress of an open task, and tells whether that completed it.
  bool AddTargetCount(int count);

  [[nodiscard]] int taskID() const { return _taskID; }
  // The task that comes before; 0 for the first.
  [[nodiscard]] int pTID() const { return _pTID; }
  // Diamonds, or the mantissa of the coins.
  [[nodiscard]] float prize() const { return _prize; }
  [[nodiscard]] int prizeUnit() const { return _prizeUnit; }
  [[nodiscard]] BigNumber coinPrize() const { return BigNumber(_prize, _prizeUnit); }
  [[nodiscard]] PrizeType prizeType() const { return _prizeType; }
  [[nodiscard]] int jumpID() const { return _jumpID; }
  [[nodiscard]] int priority() const { return _priority; }
  [[nodiscard]] const TaskTarget& target() const { return _target; }
  [[nodiscard]] TaskState taskState() const { return _taskState; }
  // The progress.
  [[nodiscard]] int targetCount() const { return _targetCount; }

 private:
  int _taskID;
  int _pTID;
  float _prize;
  int _prizeUnit;
  PrizeType _prizeType;
  int _jumpID;
  int _priority;
  TaskTarget _target;
  TaskState _taskState = TaskState::UNCOMPLETED;
  int _targetCount = 0;
};

}  // namespace lw
