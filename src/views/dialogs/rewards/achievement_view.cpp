/*
 * Fills the list from a routine that starts when the dialog is enabled, and empties it again when
 * the dialog is disabled.
 */
#include "views/dialogs/rewards/achievement_view.h"

#include "core/numbered.h"
#include "data/state/achievement_mgr.h"
#include "data/z_game_data_mgr.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/rewards/achievement_cell_view.h"

namespace lw {

Routine AchievementView::CreateCells() {
  const AchievementTiers tiers = ZGameDataMgr::_achievementMgr().GetAchievemenList();
  for (const auto& [type, tier] : tiers) {
    Object& row = content->Instantiate(cellObject, Numbered("achievement", type));
    auto& cell = *row.Get<AchievementCellView>();
    // Set before the row's first update, which draws from it.
    cell.info = tier;
    cells.emplace_back(cell);
    // One row a frame spreads the cost of building the list. Until the routine ends,
    // `RefreshAllCell` reaches only the rows made so far.
    co_await NextFrame();
  }
}

void AchievementView::OnDisable() {
  content->DestroyChildren();
  // The handles go together with the rows that they point to.
  cells.clear();
}

void AchievementView::RefreshAllCell() {
  for (const auto& cell : cells) cell->InitView();
}

void AchievementView::Close() {
  DialogView::Close();
  TavoAdManager::instance()->ShowInterstitialAdProb2();
}

}  // namespace lw
