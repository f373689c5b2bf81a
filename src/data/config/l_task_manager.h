// The chain of tasks (table "Task"). Each row names the task that comes before it.
#pragma once

#include <memory>

#include "data/config/task_item.h"

namespace lw {

class CSVTable;

inline constexpr int kNoTask = 0;

class LTaskManager {
 public:
  static void LoadDataMgr();
  static void ParseTaskFile(const CSVTable& table);

  // The first task of the chain; `kNoTask` when there is none.
  [[nodiscard]] static int GetDefaultTaskID();
  // These give the table's own record, which also carries the task's progress, or null.
  [[nodiscard]] static std::shared_ptr<TaskItem> GetTaskItem(int id);
  [[nodiscard]] static std::shared_ptr<TaskItem> GetNextTask(int id);
};

}  // namespace lw
