/*
 * Offers a locked mine for coins. SetMineType chooses the mine and fills the window, and must come
 * before UnlockBtnClick, which pays, records the unlocking and loads the mine's scene. Close only
 * hides this window and leaves the map open.
 */
#include "views/dialogs/map/unlock_win_view.h"

#include "core/localize.h"
#include "data/config/l_mine_manager.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/map/mine_names.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {

void UnlockWinView::SetMineType(MineType type) {
  mineType = type;
  island->SetSprite(IslandPath(mineType));
  desText->SetText(Localize("UnlockDes", MineName(mineType)));
  value->SetText(LMineManager::GetUnlockCost(mineType).ToString2());
}

void UnlockWinView::UnlockBtnClick() {
  soundManager()->SoundUIClick();
  MineDataMgr& mines = ZGameDataMgr::_mineDataMgr();
  // A second tap can arrive before the scene is replaced.
  if (mines.IsMineUnlock(mineType)) return;

  const BigNumber price = LMineManager::GetUnlockCost(mineType);
  // The test is whether the price exceeds the coins, so having exactly the price is enough.
  if (price.IsBiggerAndNotEquals(Wallet().gameCoin()))
    return viewManager()->ShowPrompt(Localize("NoEnoughCoin"));
  Wallet().MinusGameCoin(price);
  // The unlocking is recorded before the trip, and a repeated tap then stops at the check above
  // instead of paying twice.
  mines.UnlockMine(mineType);
  TravelTo(mineType);
}

void UnlockWinView::Close() {
  soundManager()->SoundUIQuit();
  object().SetActive(false);
}

}  // namespace lw
