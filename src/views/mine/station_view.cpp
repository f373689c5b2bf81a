/*
 * Keeps a station's manager, discount and upgrade arrow in step with one another. `RefreshManager`
 * is the way in: it fills the manager's place, takes over the manager found there, works out the
 * discount and only then lets the derived view set its workers going.
 */
#include "views/mine/station_view.h"

#include "data/station.h"
#include "engine/ui/image.h"
#include "views/game_sound_manager.h"
#include "views/mine/manager_view.h"
#include "views/view_manager.h"
#include "views/wallet.h"

namespace lw {

void StationView::ListenToWallet() { Listen(Wallet().ChangeNum, &StationView::RefreshArrow); }

void StationView::OnFrame() {
  // A skill that starts or ends may change the discount, so the status is compared with the last
  // one seen.
  if (managerInfo && managerInfo->_status != curStatus) RefreshDiscount();
}

void StationView::UpgradeClick() {
  soundManager()->SoundUIClick();
  viewManager()->OpenUpgradeView(Record().type(), Record().index);
}

void StationView::RefreshManager() {
  manager->type = Record().type();
  manager->index = Record().index;
  manager->RefreshManager();
  managerInfo = manager->managerInfo;
  RefreshDiscount();
  OnManagerRefreshed();
}

void StationView::RefreshDiscount() {
  curStatus = managerInfo ? managerInfo->_status : EManagerStatus::Idle;
  const auto station = Station::Find(CurrentMine(), Record().type(), Record().index);
  discount = station ? station->Discount() : 1;
  RefreshArrow();
}

void StationView::RefreshArrow() {
  const StationItem& station = Record();
  const BigNumber& coins = Wallet().gameCoin();
  // The arrow needs a level below the cap and coins for the next one. At level 7 the price of
  // level 8 counts; a discount of 0.5 turns 200 coins into 100.
  arrow->object().SetActive(station.level < LevelCap(station.type()) &&
                            coins.IsBiggerThan(station.price().At(station.level + 1).Multiply(discount)));
}

}  // namespace lw
