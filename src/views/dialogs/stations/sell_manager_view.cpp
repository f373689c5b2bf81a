/*
 * Offers a manager for sale and carries the sale out, with both buttons ending in `SellFor` with a
 * different share. `cost` is worked out once when the window is enabled, and the refund shown and
 * the coins paid both come from it. `manager` must be set by then.
 */
#include "views/dialogs/stations/sell_manager_view.h"

#include "data/config/station_table.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/text.h"
#include "services/tavo_ad_manager.h"
#include "views/dialogs/stations/station_texts.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {
namespace {

// Fractions of the hiring price: for 1000 coins a plain sale brings 500, and one after an ad 1000.
constexpr float kPlainShare = 0.5F;
constexpr float kShareAfterAd = 1;

}  // namespace

void SellManagerView::OnEnable() {
  DrawCard(*manager);
  effectInfo->SetText(SkillText(*manager));
  effectDuration->SetText(DurationText(manager->_effectTimeSec));
  // Priced by the count stored in this manager, not by what the roster asks for the next hire.
  cost = StationTable::Of(manager->_type).GetHireManagerCost(manager->_count);
  price->SetText(cost.ToString());
  refund->SetText(cost.Multiply(kPlainShare).ToString());
  TavoAdManager::instance()->ShowBannerAd();
}

void SellManagerView::OnDisable() { TavoAdManager::instance()->HideBannerAd(); }

void SellManagerView::Sell() {
  soundManager()->SoundUIClick();
  SellFor(kPlainShare);
}

void SellManagerView::SellWithAD() {
  soundManager()->SoundUIClick();
  TavoAdManager::instance()->WatchAd("SellManager", *this, [this] { SellFor(kShareAfterAd); });
}

void SellManagerView::SellFor(float share) {
  // Taken out of the view, so that nobody is sold twice.
  const auto sold = std::exchange(manager, nullptr);
  // A second call, such as an ad that ends after a plain sale, stops here and pays nothing.
  if (!sold) return;
  ZGameDataMgr::Managers(sold->_type).RemoveManager(CurrentMine(), sold);
  Wallet().PlusGameCoin(cost.Multiply(share));
  // `sold` still holds the manager after its removal from the roster, so its type can be read.
  if (managerCell) viewManager()->RemoveFromManagerList(sold->_type, *managerCell);
  object().SetActive(false);
}

}  // namespace lw
