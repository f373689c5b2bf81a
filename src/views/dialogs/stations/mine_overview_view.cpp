/*
 * Fills a page about the current mine with three totals, a row for the warehouse, one for the
 * elevator and one for each shaft. The rows are made anew whenever the page is enabled and
 * destroyed when it is disabled. `AddRow` collects the managers it meets on the way, and
 * `ActivateAll` runs through that list, so it reaches the stations that had a manager when the
 * page was opened.
 */
#include "views/dialogs/stations/mine_overview_view.h"

#include "data/state/elevator_data_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/device.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/text.h"
#include "views/dialogs/stations/overview_cell_view.h"
#include "views/game_sound_manager.h"

namespace lw {

void MineOverviewView::OnEnable() {
  const MineType mine = CurrentMine();
  bottom->SetActive(SystemLanguage() == Language::ChineseSimplified);

  const auto total = [mine](auto& stations) {
    return stations.GetExtractionByID(mine, /*ignoreManager=*/true).ToString() + " /s";
  };
  transportation1->SetText(total(ZGameDataMgr::_warehouseDataMgr()));
  transportation2->SetText(total(ZGameDataMgr::_elevatorDataMgr()));
  transportation3->SetText(total(ZGameDataMgr::_mineDataMgr()));

  AddRow(*content1, EManagerType::Warehouse);
  AddRow(*content2, EManagerType::Elevator);
  const ShaftList shafts = ZGameDataMgr::_mineDataMgr().GetShaftDataList(mine);
  for (const auto& shaft : shafts) AddRow(*content3, EManagerType::Shaft, shaft->index);

  // Three shafts make 3 * 200 + 630 = 1230. The width is kept as it was.
  const float height = static_cast<float>(shafts.size()) * kRowHeight + kHeightAboveShafts;
  scrollContent->SetSize({scrollContent->size().x, height});
  page->ScrollTo(0);
}

void MineOverviewView::OnDisable() {
  for (const auto& rows : {content1, content2, content3}) rows->DestroyChildren();
  managers.clear();
}

void MineOverviewView::AddRow(Object& parent, EManagerType type, int index) {
  const auto station = Station::Find(CurrentMine(), type, index);
  if (const auto manager = station->Manager()) {
    auto& row = *parent.Instantiate(overviewCell, "overviewCell").Get<OverviewCellView>();
    row.station = station;
    row.managerInfo = manager;
    managers.push_back(manager);
  } else {
    // This row has a template and a class of its own, and adds nothing to `managers`.
    parent.Instantiate(overviewCell2, "overviewCell2").Get<OverviewCellUnassignedView>()->station = station;
  }
}

void MineOverviewView::ActivateAll() {
  soundManager()->SoundUIClick();
  for (const auto& manager : managers) manager->Effective();
}

}  // namespace lw
