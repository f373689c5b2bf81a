/*
 * Carries ore from the elevator's store to the warehouse and pays it out as coins. `Work` moves
 * ore from the store into the cart frame by frame, and `Deliver` turns the load into coins at the
 * end of the trip. In between, the mine's total transportation counts the ore that is under way.
 * `warehouseInfo` must be set before the first trip.
 */
#include "views/mine/transporter_view.h"

#include "data/config/card_info.h"
#include "data/config/l_warehouse_manager.h"
#include "data/state/elevator_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/mine/main_view.h"
#include "views/mine/production.h"
#include "views/mine/warehouse_view.h"

namespace lw {

TransporterView::TransporterView()
    : WorkerView({.cardType = CardType::Transporter,
                  .figurePrefix = "transporter/transporter_",
                  .lenght = {-200, 0},
                  .walkOut = "tc",
                  .walkBack = "tc"}) {}

const StationItem& TransporterView::Workplace() const { return *warehouseInfo; }

float TransporterView::WalkSeconds() const { return LWarehouseManager::GetWalkingSpeed(*warehouseInfo); }

Routine TransporterView::Work() {
  const MineType area = CurrentMine();
  ElevatorDataMgr& elevators = ZGameDataMgr::_elevatorDataMgr();
  Animate(kStand);
  for (bool full = false; !full;) {
    const BigNumber store = elevators.GetStoreNum(area);
    const BigNumber limit = LWarehouseManager::GetLoadPerTransporter(*warehouseInfo);
    // An empty store ends the loading too, so a transporter walks back with a part load, or with
    // nothing, instead of waiting for ore.
    if (!store.IsBiggerThanZero() || !limit.IsBiggerAndNotEquals(capacity)) break;

    const float loadingBuff = Pace(EManagerBufKind::LoadingSpeed);
    const BigNumber add =
        LWarehouseManager::GetLoadingSpeed(*warehouseInfo).Multiply(loadingBuff * DeltaTime());
    // If 10 are wanted, 50 are in store and 95 of 100 are held, the scoop is 5 and `fills` is set.
    // With just 4 in store it is 4, the load becomes 99, and loading goes on. The flag ends the
    // loop even where the rounded sum stays below the limit.
    const Scoop scoop = TakeScoop(add, store, capacity, limit);
    capacity.Add(scoop.amount);
    // What goes into the cart leaves the store in the same frame, so companions who load at the
    // same time can't take it again.
    elevators.MinusStoreNum(area, scoop.amount);
    ZGameDataMgr::_warehouseDataMgr().AddTotalTransportation(area, scoop.amount);
    full = scoop.fills;
    // Every frame, because a companion who leaves first turns it off.
    mainView()->ShowTransEffect();
    co_await NextFrame();
  }
  mainView()->HideTransEffect();
  ShowLoad(capacity.IsBiggerThanZero());
}

void TransporterView::Deliver() {
  WarehouseDataMgr& warehouses = ZGameDataMgr::_warehouseDataMgr();
  // Takes out the plain load, as it was added during loading; the buff applies to the coins only.
  warehouses.MinusTotalTransportation(CurrentMine(), capacity);
  const BigNumber gold = capacity.Multiply(ZGameDataMgr::GetBuffValue(CurrentMine()));
  warehouses.PlusGameCoin(gold);
  // A trip without ore pays nothing, so no gain floats up for it.
  if (gold.IsBiggerThanZero()) Start(warehouseView()->ShowDiamondValue(gold));
  ShowLoad(false);
}

void TransporterView::ShowLoad(bool shown) {
  if (shown) valueText->SetText(capacity.ToString());
  valueText->object().SetActive(shown);
  iconImg->object().SetActive(shown);
}

}  // namespace lw
