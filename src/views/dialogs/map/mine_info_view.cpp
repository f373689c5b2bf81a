/*
 * Fills the two mine cards and lets the first one travel. MineInfoView is filled through
 * SetMineType, whereas MineInfoView2 reads its mineType on enabling, so that must be set before.
 */
#include "views/dialogs/map/mine_info_view.h"

#include "data/config/l_mine_manager.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/map/mine_names.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {

void MineInfoView::SetMineType(MineType type) {
  mineType = type;
  mineIcon->SetSprite(MineIconPath(mineType));
  mineName->SetText(MineName(mineType));
}

void MineInfoView::BtnClick() {
  // A tap on a locked mine does nothing at all, not even a sound.
  if (!ZGameDataMgr::_mineDataMgr().IsMineUnlock(mineType)) return;
  soundManager()->SoundUIClick();
  TravelTo(mineType);
  object().SetActive(false);
}

void MineInfoView2::OnEnable() {
  mineIcon->SetSprite(MineIconPath(mineType));
  mineName->SetText(MineName(mineType));
  const bool unlocked = ZGameDataMgr::_mineDataMgr().IsMineUnlock(mineType);
  forSale->SetActive(!unlocked);
  // The same text field holds income per second or the unlock price; forSale tells the two apart.
  value->SetText(unlocked ? ViewManager::IdleIncome(mineType).ToString() + "/s"
                          : LMineManager::GetUnlockCost(mineType).ToString2());
}

}  // namespace lw
