/*
 * Keeps the row of a manager up to date. The first update draws the parts that stay the same and
 * listens to the manager, whose events then set the colour, the button and the time. `station` and
 * `managerInfo` must be set before that update, and without a manager nothing is drawn.
 */
#include "views/dialogs/stations/overview_cell_view.h"

#include "core/app_utils.h"
#include "core/config_file_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "views/dialogs/stations/station_texts.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {
namespace {

Color ColorOf(EManagerStatus status) {
  if (status == EManagerStatus::Idle) return Color::Hex(0xFFFFFF);
  return status == EManagerStatus::InEffect ? Color::Hex(0x0688E3) : Color::Hex(0xFF0000);
}

}  // namespace

void OverviewCellView::OnFirstUpdate() {
  if (!managerInfo) return;
  Listen(managerInfo->handler, &OverviewCellView::OnStatusChanged);
  if (station) DrawStation();
  DrawCard(*managerInfo);
  effect->SetText(SkillText(*managerInfo));
  // Draws the present status at once instead of waiting for the first event.
  OnStatusChanged();
}

void OverviewCellView::DrawStation() {
  info->SetText(StationTitle(*station));
  extractionPanel->SetActive(station->type() == EManagerType::Shaft);
  extraction->SetText(station->GetExtraction(station->level()).ToString() + "/s");
}

void OverviewCellView::OnStatusChanged() {
  duration->color = ColorOf(managerInfo->_status);
  bufBtn->SetInteractable(managerInfo->_status == EManagerStatus::Idle);
  ShowTime();
}

void OverviewCellView::OnFrame() {
  // Compares with the seconds last drawn, so that the text is not built again in every frame.
  if (managerInfo && managerInfo->_timeLeftSec != shownSeconds_) ShowTime();
}

void OverviewCellView::ShowTime() {
  shownSeconds_ = managerInfo->_timeLeftSec;
  switch (managerInfo->_status) {
    // Nothing runs down while the manager is idle, so the full length of the skill is shown; the
    // other two states show the time left.
    case EManagerStatus::Idle: return duration->SetText(DurationText(managerInfo->_effectTimeSec));
    case EManagerStatus::InEffect: return duration->SetText(DurationText(shownSeconds_));
    case EManagerStatus::Cooling:
      return duration->SetText(Localize("ReadyIn", AppUtils::SecondToHMS(static_cast<float>(shownSeconds_))));
  }
}

// The row isn't redrawn here: a change of status reaches it through the handler that
// `OnFirstUpdate` listens to.
void OverviewCellView::BuffClick() {
  soundManager()->SoundUIClick();
  if (ConfigFileMgr::GetSysLanguage() == "Chinese") {
    managerInfo->Effective();
  } else {
    viewManager()->OpenUseBuffView(managerInfo);
  }
}

void OverviewCellUnassignedView::OnFirstUpdate() {
  if (station) name->SetText(StationTitle(*station));
}

}  // namespace lw
