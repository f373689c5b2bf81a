/*
 * Keeps the task bar in step with the task data and turns a tap into a payout or the details
 * dialog. Enabling subscribes to status changes and also draws once for the present state.
 */
#include "views/dialogs/rewards/task_mini_view.h"

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/rewards/shown_task.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

void PayPrize(const TaskItem& task) {
  switch (task.prizeType()) {
    case PrizeType::Gold: return PayCoins(task.coinPrize(), task.coinPrize().ToString2());
    case PrizeType::Diamond: return PayDiamonds(static_cast<int>(task.prize()), task.prize());
  }
}

}  // namespace

void TaskMiniView::OnEnable() {
  Listen(ZGameDataMgr::_taskDataMgr().statusChange, &TaskMiniView::RefreshView);
  RefreshView();
}

void TaskMiniView::RefreshView() {
  taskItem = ShownTask();
  if (!taskItem) {
    object().SetActive(false);
    return;
  }
  const bool finished = taskItem->taskState() == TaskState::COMPLETED;
  taskDes->SetText(TaskText(*taskItem));
  statusImg->SetSprite(finished ? "Icon/icon_task_finished" : "Icon/icon_task_unfinished");
  maskImg->object().SetActive(finished);
}

void TaskMiniView::Click() {
  soundManager()->SoundUIClick();
  if (!taskItem) return;
  if (taskItem->taskState() != TaskState::COMPLETED) return viewManager()->OpenTaskInfoView();
  // The prize is paid while taskItem is still the finished task. Completing it first could raise a
  // status change, and RefreshView would then replace the task before its prize was read.
  PayPrize(*taskItem);
  ZGameDataMgr::_taskDataMgr().CompleteTask();
  RefreshView();
}

}  // namespace lw
