/*
 * Fills the tile of one manager and passes its clicks on. Assigning goes to the roster first and
 * then to the view manager, which refreshes the list, while selling only opens a window.
 * `managerInfo` and `index` must be set before the first update, which draws the tile.
 */
#include "views/dialogs/stations/manager_cell_view.h"

#include "core/localize.h"
#include "data/state/manager_roster.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "views/dialogs/stations/station_texts.h"
#include "views/game_sound_manager.h"
#include "views/tutorial/guide_controller.h"
#include "views/view_manager.h"

namespace lw {

void ManagerCellView::OnFirstUpdate() {
  DrawCard(*managerInfo);
  effect->SetText(SkillText(*managerInfo));
  duration->SetText(DurationText(managerInfo->_effectTimeSec));
  RefreshBtnText();
}

bool ManagerCellView::IsAssigned() const { return managerInfo->_assignObjectID != ManagerItem::kUnassigned; }

void ManagerCellView::RefreshBtnText() {
  btnText->SetText(Localize(IsAssigned() ? "Unassign" : "Assign"));
  // A manager at work can't be sold from here: unassigning brings the button back.
  sellBtn->object().SetActive(!IsAssigned());
}

void ManagerCellView::AssignClick() {
  soundManager()->SoundUIClick();
  ManagerRoster& roster = ZGameDataMgr::Managers(managerInfo->_type);
  if (IsAssigned()) {
    roster.UnassignedManager(CurrentMine(), index);
  } else {
    roster.AssignedManager(CurrentMine(), managerInfo, index);
  }
  // Has to follow the roster call, because the list places a cell by the assignment it finds in
  // the manager.
  viewManager()->RefreshManagerList(managerInfo->_type, object(), index);
  guideController()->DoNextGuide();
}

void ManagerCellView::SellClick() { viewManager()->OpenSellManagerWin(managerInfo, object()); }

}  // namespace lw
