/*
 * Adds progress to a task and reports its completion just once, since a completed or claimed task
 * takes no more.
 */
#include "data/config/task_item.h"

#include "data/saturating.h"

namespace lw {

bool TaskItem::AddTargetCount(int count) {
  if (_taskState != TaskState::UNCOMPLETED) return false;
  _targetCount = SaturatingAdd(_targetCount, count);
  if (_targetCount < _target.count) return false;
  _taskState = TaskState::COMPLETED;
  return true;
}

}  // namespace lw
