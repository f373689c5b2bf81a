// The one task that the player is working on. It loads after the stations, because their levels and hires in
// the Gold mine count as progress.
#pragma once

#include <memory>

#include "data/config/task_item.h"
#include "data/state/data_interface.h"
#include "engine/scene/event.h"

namespace lw {

class TaskDataMgr : public DataInterface {
 public:
  void LoadDataMgr() override;
  void SaveDataMgr() override;

  // Null once the chain is finished.
  [[nodiscard]] const std::shared_ptr<TaskItem>& curTask() const { return _curTask; }

  // Reports something that the player did; it counts if the current task asks for it.
  void CompleteTarget(TaskType type, int targetID, int count);
  // Moves on from a completed task, whose prize the caller has paid.
  void CompleteTask();
  // Credits a task with what the Gold mine has already reached, or with `value` where the mine cannot tell.
  static void InitCompleteCount(TaskItem* task, int value);

  Event<> statusChange;  // `CompleteTarget` completed the task.

 private:
  void OnTaskStatusChange() { statusChange(); }

  std::shared_ptr<TaskItem> _curTask;
};

}  // namespace lw
