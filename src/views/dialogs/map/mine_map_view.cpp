/*
 * Sets up the world map and answers taps on its mines. Each button, lock and card is matched to a
 * mine by its position in kAllMines, so the lists must keep that order and length. A tap on an
 * unlocked mine travels there, and on any other opens the unlock window.
 */
#include "views/dialogs/map/mine_map_view.h"

#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "views/dialogs/map/mine_info_view.h"
#include "views/dialogs/map/mine_names.h"
#include "views/dialogs/map/unlock_win_view.h"
#include "views/game_sound_manager.h"

namespace lw {
namespace {

// The sea in the corners of an island's picture is not the island.
constexpr float kFaintestTappedAlpha = 0.1F;

}  // namespace

// Once is enough: unlocking a mine loads the scene anew.
void MineMapView::OnFirstUpdate() {
  const MineDataMgr& mines = ZGameDataMgr::_mineDataMgr();
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    const MineType mine = kAllMines.at(i);
    // A mine that meets its condition but is not yet bought is usable too, since its button leads
    // to the purchase.
    const bool usable = mines.IsMineUnlock(mine) || mines.IsReachCondition(mine);
    buttons[i]->face->alphaHitThreshold = kFaintestTappedAlpha;
    buttons[i]->SetInteractable(usable);
    icons[i]->object().SetActive(!usable);
    wins[i]->SetActive(usable);
    if (mine == CurrentMine()) herePin->object().SetParent(buttons[i]->object());
  }
  herePin->SetMineType(CurrentMine());
}

void MineMapView::GotoMine(MineType mineType) {
  soundManager()->SoundUIClick();
  if (ZGameDataMgr::_mineDataMgr().IsMineUnlock(mineType)) return TravelTo(mineType);
  unlockWin->SetActive(true);
  unlockWin->Get<UnlockWinView>()->SetMineType(mineType);
}

void MineMapView::Close() {
  // Otherwise the unlock window would still be up when the map is next opened.
  unlockWin->SetActive(false);
  DialogView::Close();
}

}  // namespace lw
