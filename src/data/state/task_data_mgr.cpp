/*
 * Keeps the player's current task and its progress. Loading takes the saved task, or the default
 * one if nothing was saved, and credits it through InitCompleteCount, where the state of the mine
 * outweighs the saved progress. CompleteTarget then adds what the player does, and CompleteTask
 * swaps a completed task for its successor, credited in the same way. A null `_curTask` stands for
 * a finished chain and is saved as `kNoTask`.
 */
#include "data/state/task_data_mgr.h"

#include <optional>

#include "core/text_utils.h"
#include "core/user_default.h"
#include "data/config/l_task_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/save_string.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {
namespace {

constexpr MineType kTaskMine = MineType::Gold;
constexpr std::string_view kTaskKey = GameSaveKey::_PLAYER_CURRENT_TASK_INFO;
constexpr std::string_view kLastTaskKey = "LastTaskID";
constexpr int kFieldsPerTask = 2;

// For a manager task the target ID is the kind of station whose hires count. It is a plain number,
// so one outside the range of kinds gives nullopt before it can reach Managers().
std::optional<int> Hires(int stationKind) {
  const auto kind = static_cast<EManagerType>(stationKind);
  if (kind < EManagerType::Shaft || kind > EManagerType::Warehouse) return std::nullopt;
  return ZGameDataMgr::Managers(kind).GetHireManagerCount(kTaskMine);
}

// How far the mine has come towards the target, if its state tells.
std::optional<int> Reached(const TaskTarget& target) {
  switch (target.taskType) {
    case TaskType::Shaft: {
      const auto shaft = ZGameDataMgr::_mineDataMgr().GetShaftItemByIDAndIndex(kTaskMine, target.targetID);
      // Without such a shaft the mine cannot tell, and the caller's own value is used.
      return shaft ? std::optional(shaft->level) : std::nullopt;
    }
    case TaskType::Elevator: return ZGameDataMgr::_elevatorDataMgr().GetElevatorByID(kTaskMine)->level;
    case TaskType::Warehouse: return ZGameDataMgr::_warehouseDataMgr().GetWarehouseByID(kTaskMine)->level;
    case TaskType::Manager: return Hires(target.targetID);
    default: return std::nullopt;
  }
}

}  // namespace

void TaskDataMgr::CompleteTarget(TaskType type, int targetID, int count) {
  if (!_curTask || _curTask->target().taskType != type || _curTask->target().targetID != targetID) return;
  if (_curTask->AddTargetCount(count)) OnTaskStatusChange();
}

void TaskDataMgr::CompleteTask() {
  if (!_curTask || _curTask->taskState() != TaskState::COMPLETED) return;
  // Read before `_curTask` is replaced, since the ID is needed again below if no task follows.
  const int finishedID = _curTask->taskID();
  _curTask = LTaskManager::GetNextTask(finishedID);
  InitCompleteCount(_curTask.get(), 0);
  // SaveDataMgr writes only `kNoTask` for a finished chain, so the last task's ID is kept under a
  // key of its own.
  if (!_curTask) UserDefault::getInstance().setIntegerForKey(kLastTaskKey, finishedID);
}

void TaskDataMgr::InitCompleteCount(TaskItem* task, int value) {
  // The result of AddTargetCount is dropped: a task that the mine has already fulfilled is
  // complete from the start, but statusChange is not raised for it.
  if (task) task->AddTargetCount(Reached(task->target()).value_or(value));
}

void TaskDataMgr::LoadDataMgr() {
  const std::string text = UserDefault::getInstance().getStringForKey(kTaskKey);
  _curTask = nullptr;
  int progress = 0;
  if (text.empty()) {
    _curTask = LTaskManager::GetTaskItem(LTaskManager::GetDefaultTaskID());
  } else if (SplitText(text, GameConst::_SPLIT_PARAM).size() != kFieldsPerTask) {
    ReportDamage(kTaskKey, text, "it is not a task and its progress");
  } else {
    // The task is taken first: damage to its progress alone must not end the chain.
    ReadRecords(kTaskKey, kFieldsPerTask, [&](SaveRecord& record) {
      const int id = record.Int();
      _curTask = LTaskManager::GetTaskItem(id);
      record.Require(_curTask || id == kNoTask, "there is no such task");
      // If this throws, `_curTask` is already set and `progress` is still 0, so the task goes on
      // with what the mine can tell.
      progress = record.Int(0);
    });
  }
  InitCompleteCount(_curTask.get(), progress);
}

void TaskDataMgr::SaveDataMgr() {
  SaveWriter out;
  if (_curTask) {
    out.Add(_curTask->taskID(), _curTask->targetCount());
  } else {
    out.Add(kNoTask, 0);
  }
  out.Store(kTaskKey);
}

}  // namespace lw
