/*
 * Keeps the tasks in table order and follows their chain by searching that list. Loading clears
 * the list and adds one shared record per row; lookups hand out those same records, so progress
 * made through one pointer shows through the others.
 */
#include "data/config/l_task_manager.h"

#include <vector>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct TaskTable {
  std::vector<std::shared_ptr<TaskItem>> _taskInfos;
};

TaskTable& Table() { return RunState<TaskTable>(); }

TaskTarget ReadTarget(const CSVDataObject& row) {
  const CompoundCell cell(row, "Target");
  // A cell that does not split into exactly three parts gives an empty target with a count of 0.
  // "1=2=10" reads as type `Shaft`, target 2, count 10.
  if (!cell.HasParts(3)) return {};
  return {static_cast<TaskType>(cell.Int(0)), cell.Int(1), cell.Int(2)};
}

}  // namespace

void LTaskManager::LoadDataMgr() {
  Table() = {};
  ReadTable("Task", ParseTaskFile, {" ParseTaskFile "});
}

void LTaskManager::ParseTaskFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int id = row.Int("TaskID");
    RequireNewKey(!GetTaskItem(id), row, "TaskID");
    Table()._taskInfos.push_back(
        std::make_shared<TaskItem>(id, row.Int("PTID"), row.Float("Prize"), row.Int("PrizeUnit"),
                                   row.Enum("PrizeType", PrizeType::Gold, PrizeType::Diamond),
                                   row.Int("JumpID"), row.Int("Priority"), ReadTarget(row)));
  }
}

int LTaskManager::GetDefaultTaskID() {
  // The chain starts at the task whose predecessor is 0, wherever its row stands.
  const auto first = GetNextTask(kNoTask);
  return first ? first->taskID() : kNoTask;
}

std::shared_ptr<TaskItem> LTaskManager::GetTaskItem(int id) {
  for (const auto& task : Table()._taskInfos) {
    if (task->taskID() == id) return task;
  }
  return nullptr;
}

std::shared_ptr<TaskItem> LTaskManager::GetNextTask(int id) {
  for (const auto& task : Table()._taskInfos) {
    // Of several tasks with the same predecessor, the earliest row wins.
    if (task->pTID() == id) return task;
  }
  return nullptr;
}

}  // namespace lw
