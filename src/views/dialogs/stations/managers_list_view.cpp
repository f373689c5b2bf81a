/*
 * Builds the window of one station's managers from the roster when it is enabled, and destroys the
 * cells when it is disabled. `managerCells` holds the cells of both containers, and the hints are
 * worked out from it, so adding and removing a cell must keep it in step. Hiring for coins and
 * hiring by ad meet in `Hire`, which updates the roster and the counters before it touches any
 * cell.
 */
#include "views/dialogs/stations/managers_list_view.h"

#include "core/game_log.h"
#include "core/localize.h"
#include "data/state/achievement_mgr.h"
#include "data/state/task_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/stations/manager_cell_view.h"
#include "views/game_sound_manager.h"
#include "views/mine/main_view.h"
#include "views/tutorial/guide_controller.h"
#include "views/wallet.h"

#include "views/price_tag.h"

namespace lw {
namespace {

std::string_view TitleKey(EManagerType type) {
  if (type == EManagerType::Shaft) return "ShaftManager";
  return type == EManagerType::Elevator ? "ElevatorManager" : "WarehouseManager";
}

}  // namespace

void ManagersListView::OnEnable() {
  Listen(Wallet().ChangeNum, &ManagersListView::RefreshBtnState);
  title->SetText(Localize(TitleKey(managerType)));
  for (const auto& manager : ZGameDataMgr::Managers(managerType).GetManagerList(CurrentMine())) {
    // Managers of other stations are left out: with `index` 2, those without a station and the one
    // at station 2 get a cell, but not one at station 3.
    const int station = manager->_assignObjectID;
    if (station == ManagerItem::kUnassigned || station == index) AddCell(manager);
  }
  waitingList->ScrollTo(0);
  RefreshHints();
  RefreshCost();
}

void ManagersListView::OnDisable() {
  assignedContent->DestroyChildren();
  unassignedContent->DestroyChildren();
  // The handles go together with their cells, so that the next `OnEnable` starts from an empty
  // list.
  managerCells.clear();
}

void ManagersListView::Close() {
  guideController()->DoNextGuide();
  DialogView::Close();
}

void ManagersListView::HireManager() {
  soundManager()->SoundHireClick();
  if (HasCoinsFor(costCoin)) {
    // Charged before `Hire` adds a manager, because the price is read from the roster here and
    // could be the next one's price afterwards.
    Wallet().MinusGameCoin(ZGameDataMgr::Managers(managerType).GetHireManagerCost(CurrentMine()));
    Hire(/*isAd=*/false);
  } else {
    GameLog::Log("金币不足");
  }
  guideController()->DoNextGuide();
}

void ManagersListView::HireManagerByAd() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd("HireManager", *this, [this] { Hire(/*isAd=*/true); });
}

// The roster, the cost and the counters are updated even if the window has closed in the meantime,
// since the hire counts all the same. Only the work on cells needs an open window.
void ManagersListView::Hire(bool isAd) {
  auto manager = ZGameDataMgr::Managers(managerType).AddNewHireManager(CurrentMine(), isAd, index);
  RefreshCost();
  ZGameDataMgr::_achievementMgr().CompleteAchievement(AchievementType::MANAGER_HIRE, 1);
  ZGameDataMgr::_taskDataMgr().CompleteTarget(TaskType::Manager, static_cast<int>(managerType), 1);
  // The roster can give the newcomer a station straight away, and then the mine itself has to show
  // the change too.
  if (manager->_assignObjectID != ManagerItem::kUnassigned) mainView()->RefreshManagers(managerType, index);
  // An ad can outlast the window, whose next opening makes its own cards.
  if (!running()) return;
  if (!AddCell(std::move(manager)).IsAssigned()) Start(ScrollToNewest());
  RefreshHints();
}

ManagerCellView& ManagersListView::AddCell(std::shared_ptr<ManagerItem> manager) {
  // Each cell starts among the waiting ones, and `PutInPlace` moves it if its manager has a
  // station. The manager must be set before that, as the cell is asked whether it is assigned.
  auto& cell = *unassignedContent->Instantiate(cellObject, "managerCell").Get<ManagerCellView>();
  cell.managerInfo = std::move(manager);
  cell.index = index;
  managerCells.emplace_back(cell);
  PutInPlace(cell);
  return cell;
}

void ManagersListView::PutInPlace(ManagerCellView& cell) {
  Object& place = cell.IsAssigned() ? *assignedContent : *unassignedContent;
  if (cell.object().parent() != &place) cell.object().SetParent(place);
  cell.RefreshBtnText();
}

Routine ManagersListView::ScrollToNewest() {
  // The range is read at the end of the frame, so that the card just added can count towards it.
  co_await EndOfFrame();
  waitingList->ScrollTo(waitingList->range());
}

void ManagersListView::RefreshView(Object& cell) {
  // Giving the station to another manager can leave the former one without it, so the first
  // assigned cell is placed again as well. If the clicked manager was the one unassigned, this
  // line already moves its cell, and the next finds it in place.
  if (assignedContent->ChildCount() > 0) PutInPlace(*assignedContent->Child(0).Get<ManagerCellView>());
  PutInPlace(*cell.Get<ManagerCellView>());
  RefreshHints();
}

void ManagersListView::RemoveFromManagerList(Object& cell) {
  // Runs before the cell is destroyed, because the comparison reaches each cell's object through
  // its handle.
  std::erase_if(managerCells, [&cell](const auto& known) { return &known->object() == &cell; });
  cell.Destroy();
  RefreshHints();
}

Object* ManagersListView::GetFirstManagerCell() const {
  return managerCells.empty() ? nullptr : &managerCells.front()->object();
}

// Without any cells both hints show, as `none_of` and `all_of` are both true for an empty range.
void ManagersListView::RefreshHints() {
  const auto assigned = [](const auto& cell) { return cell->IsAssigned(); };
  vacantHint->SetActive(std::none_of(managerCells.begin(), managerCells.end(), assigned));
  nobodyWaitingHint->SetActive(std::all_of(managerCells.begin(), managerCells.end(), assigned));
}

void ManagersListView::RefreshCost() {
  costCoin = ZGameDataMgr::Managers(managerType).GetHireManagerCost(CurrentMine());
  RefreshBtnState();
}

void ManagersListView::RefreshBtnState() {
  hireBtn->SetInteractable(HasCoinsFor(costCoin));
  ShowCoinPrice(*costText, costCoin);
}

}  // namespace lw
