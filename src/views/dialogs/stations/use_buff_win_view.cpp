/*
 * Shows a manager's card with its skill and duration, and starts that skill once granted.
 */
#include "views/dialogs/stations/use_buff_win_view.h"

#include "core/localize.h"
#include "data/state/manager_item.h"
#include "engine/ui/text.h"
#include "views/dialogs/stations/station_texts.h"
#include "views/game_sound_manager.h"

namespace lw {

void UseBuffWinView::OnEnable() {
  if (!manager) return;
  DrawCard(*manager);
  // Rounds down to whole minutes: 90 seconds show as 1.
  const int minutes = manager->_effectTimeSec / 60;
  des->SetText(Localize("Effect") + SkillText(*manager) + Localize("Last", minutes));
}

void UseBuffWinView::Grant() {
  soundManager()->SoundSkillActive();
  manager->Effective();
}

}  // namespace lw
