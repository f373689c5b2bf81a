/*
 * Redraws a floor's signs from the current stock. The base class decides when: on being enabled,
 * at the first update, and at each capacity event while the sign is active. Each kind of sign then
 * reads the floor and the store afresh and keeps no result of its own between refreshes.
 */
#include "shelter/world/stock_signs.h"

#include "shelter/application_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/application_language.h"
#include "shelter/store/storage.h"

namespace lw::shelter {
namespace {

constexpr Color kAlarm = Color::Hex(0xFF7A6E);

bool Holds(ObjCate cate, int amount) { return StoreHouse::Instance().GetObj(FixedID(cate)) >= amount; }

bool CanUpgrade(const S_FloorData& floor) {
  const FloorData* kind = Hub().GetFloorData(floor.mCate);
  // Checked before the costs are asked for, so these are never requested for a level past the
  // last.
  if (!kind || floor.Level >= kind->maxLevel) return false;
  return StoreHouse::Instance().ObjEnough(kind->UpgradeCosts(floor.Level)) == ErrDefine::NONE;
}

}  // namespace

// A floor that has just been built has no record yet.
void StockSign::OnEnable() {
  if (floor->nodeData) Refresh();
}

void StockSign::OnFirstUpdate() {
  RegisterActionEvent(*this, ActionID::ui_general_capacity, [this](ActionParam /*cate*/) {
    // A hidden sign can skip the event, because OnEnable refreshes it when it returns.
    if (object().active()) Refresh();
  });
  Refresh();
}

void UpgradeSign::Refresh() {
  level->SetActive(floor->nodeData->state != FloorState::Locked);
  arrow->SetActive(CanUpgrade(*floor->nodeData));
}

void PriceSign::Refresh() {
  ResCosts costs;
  Hub().unlockFloorData.conds.at(floor->nodeData->FloorIndex).GetRes(costs);
  button->grey = StoreHouse::Instance().ObjEnough(costs) != ErrDefine::NONE;

  auto cost = costs.begin();
  // Rows without a cost are hidden: two costs fill two rows and hide the third. The button above
  // weighs the whole list.
  for (const Price& price : prices) {
    price.icon->object().parent()->SetActive(cost != costs.end());
    if (cost == costs.end()) continue;
    const auto [cate, amount] = *cost++;
    price.icon->SetSprite(Hub().GetResIcon(cate));
    price.amount->SetText(std::to_string(amount));
    price.amount->color = Holds(cate, amount) ? Color() : kAlarm;
  }
}

void YieldSign::Refresh() {
  const Storage* storage = StorageOf(floor->productCate);
  // The capacity is itself kept as an amount in the store, under `total`: 50 held of 50 is full. A
  // product without a storage is never full.
  const bool full = storage && Holds(storage->cate, StoreHouse::Instance().GetObj(storage->total));
  text->SetText(full ? StringExtensions::Localize("Text_StoreFull")
                     : fmt::format("+{}", floor->baseProductData));
  text->color = full ? kAlarm : Color();
}

}  // namespace lw::shelter
