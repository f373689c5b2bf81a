/*
 * Shows a manager's card with what the station yields while the skill lasts, and makes the manager
 * idle when the base class calls `Grant`. The manager must be set before the window is enabled,
 * since the card and the yield are drawn only then.
 */
#include "views/dialogs/stations/clear_time_win_view.h"

#include "data/station.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"

namespace lw {
namespace {

// Nothing for a skill that only lowers prices, or for a manager without a station.
std::optional<BigNumber> YieldDuringSkill(MineType mine, const ManagerItem& manager) {
  if (manager._bufKind == EManagerBufKind::UpgradeCost) return std::nullopt;
  if (manager._assignObjectID == ManagerItem::kUnassigned) return std::nullopt;
  const auto station = Station::Find(mine, manager._type, manager._assignObjectID);
  if (!station) return std::nullopt;
  // The rate at the current level times the skill's seconds: 50 a second over 120 seconds gives
  // 6000.
  return station->GetExtraction(station->level()).Multiply(manager._effectTimeSec);
}

}  // namespace

void ClearTimeWinView::OnEnable() {
  TavoAdManager::instance()->ShowBannerAd();
  if (!manager) return;
  DrawCard(*manager);
  const auto yield = YieldDuringSkill(CurrentMine(), *manager);
  increase->SetActive(yield.has_value());
  if (yield) increaseValue->SetText(yield->ToString2());
}

void ClearTimeWinView::OnDisable() { TavoAdManager::instance()->HideBannerAd(); }

// Needs no null check, as the base class calls it only while a manager is set.
void ClearTimeWinView::Grant() { manager->Idle(); }

}  // namespace lw
