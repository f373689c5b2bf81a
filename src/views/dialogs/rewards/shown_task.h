// What the task bar and the task dialog agree on.
#pragma once

#include "core/localize.h"
#include "core/numbered.h"
#include "data/state/task_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "views/view_base.h"

namespace lw {

// Null when the chain is finished, and outside the Gold mine.
[[nodiscard]] inline std::shared_ptr<TaskItem> ShownTask() {
  return ViewBase::CurrentMine() == MineType::Gold ? ZGameDataMgr::_taskDataMgr().curTask() : nullptr;
}

[[nodiscard]] inline std::string TaskText(const TaskItem& task) {
  return Localize(Numbered("TaskDes", task.taskID()));
}

}  // namespace lw
