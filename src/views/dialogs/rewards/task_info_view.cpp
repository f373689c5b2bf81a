/*
 * Shows one task in a dialog and leads the player to the place where it is done. Enabling fetches
 * the task; with none, the dialog deactivates itself before it draws or asks for a banner.
 * Otherwise it draws once, and the go button closes the dialog and chooses a window or a move of
 * the main view by the task's type. The banner is shown on enabling and hidden on disabling.
 */
#include "views/dialogs/rewards/task_info_view.h"

#include <fmt/format.h>

#include "core/game_const.h"
#include "data/state/mine_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/rewards/shown_task.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/view_manager.h"

namespace lw {
namespace {

// By `EManagerType`: where a hire of that kind is made.
constexpr std::array kHiringStations{GameConst::_SHAFT_ID_BEGIN, GameConst::_ELEVATOR_ID_BEGIN,
                                     GameConst::_WAREHOUSE_ID_BEGIN};
// A mine has one elevator and one warehouse, so the upgrade dialog does not look at their index.
constexpr int kOnlyStation = 1;

std::string_view IconOf(TaskType type) {
  switch (type) {
    case TaskType::Shaft: return "Icon/icon_mining";
    case TaskType::Elevator: return "Icon/icon_movement_ele";
    case TaskType::Warehouse: return "Icon/icon_loading_ware";
    case TaskType::Manager: return "rewards/briefcase";
    case TaskType::Dial: return "Icon/icon_wheel";
  }
  return "Icon/icon_task";
}

void GoToShaft(const TaskTarget& target) {
  // A shaft missing from the Gold mine's data has no upgrade to open, so the main view is centred
  // on its place instead. A goal of 1 does the same even for a shaft that exists, while a goal of
  // 25 there opens the upgrade dialog.
  const bool dug =
      ZGameDataMgr::_mineDataMgr().GetShaftItemByIDAndIndex(MineType::Gold, target.targetID) != nullptr;
  if (target.count == 1 || !dug) return ViewBase::mainView()->ShaftMoveCenter(target.targetID);
  ViewBase::viewManager()->OpenUpgradeView(EManagerType::Shaft, target.targetID);
}

void GoToManagers(int kind) {
  // The kind is a plain number from the task and indexes a table of three, so -1 or 3 opens
  // nothing.
  if (kind < 0 || kind >= std::ssize(kHiringStations)) return;
  ViewBase::viewManager()->OpenManagerList(static_cast<EManagerType>(kind), kHiringStations.at(kind));
}

void GoTo(const TaskTarget& target) {
  ViewManager& views = *ViewBase::viewManager();
  switch (target.taskType) {
    case TaskType::Shaft: return GoToShaft(target);
    case TaskType::Elevator: return views.OpenUpgradeView(EManagerType::Elevator, kOnlyStation);
    case TaskType::Warehouse: return views.OpenUpgradeView(EManagerType::Warehouse, kOnlyStation);
    case TaskType::Manager: return GoToManagers(target.targetID);
    case TaskType::Dial: return views.OpenDialView();
  }
}

}  // namespace

void TaskInfoView::OnEnable() {
  taskItem = ShownTask();
  if (!taskItem) {
    object().SetActive(false);
    return;
  }
  Draw();
  TavoAdManager::instance()->ShowBannerAd();
}

void TaskInfoView::OnDisable() { TavoAdManager::instance()->HideBannerAd(); }

void TaskInfoView::Draw() {
  const TaskItem& task = *taskItem;
  const int goal = task.target().count;
  desText->SetText(fmt::format("{}({}/{})", TaskText(task), task.targetCount(), goal));
  targetImg->SetSprite(IconOf(task.target().taskType));
  // The casts keep the fraction: 3 of 4 gives 0.75, where integers would give 0. A count past the
  // goal, such as 7 of 5, fills the bar while the text still reads 7/5.
  progress->fillAmount =
      task.targetCount() >= goal ? 1 : static_cast<float>(task.targetCount()) / static_cast<float>(goal);

  const bool diamonds = task.prizeType() == PrizeType::Diamond;
  rewardImg->SetSprite(diamonds ? "Icon/icon_diamond" : "Icon/icon_currency");
  rewardText->SetText(diamonds ? std::to_string(static_cast<int>(task.prize()))
                               : task.coinPrize().ToString2());
}

void TaskInfoView::GoClick() {
  soundManager()->SoundUIClick();
  // Leaving hides the banner, so it comes before the next window shows its own.
  object().SetActive(false);
  // The member still holds the task after the dialog is deactivated, since disabling does not
  // clear it.
  GoTo(taskItem->target());
}

}  // namespace lw
