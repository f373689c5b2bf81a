/*
 * Finds the object that a tutorial step is about, lifts it and keeps the hand on it. `PointAt`
 * lets go of the previous target, looks up the new one, picks the spot that takes the tap and
 * makes sure of a canvas. `ResetGuidePos` then lifts and places, and `OnLateFrame` repeats that
 * with the stored offset. `tempGO`, `spot_` and `offset_` carry the choice from one call to the
 * next; once either handle is empty, the repeated work stops.
 */
#include "views/tutorial/guide.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "views/dialogs/stations/manager_cell_view.h"
#include "views/mine/main_view.h"
#include "views/mine/shaft_item_view.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr Vec2 kParked{-1000, -1000};
// Below this height the hand would hang out of the screen, so it points down from above.
constexpr float kLowestUpwardHand = 170;

// The member pointer chooses which part of the row is wanted. Null while the mine has no shaft
// row.
Object* OfFirstShaft(Handle<Object> ShaftItemView::*part) {
  const Object* row = ViewBase::mainView()->GetFirstShaft();
  return row ? (row->Get<ShaftItemView>()->*part).get() : nullptr;
}

Object* AssignButtonOf(const Object* cell) {
  return cell ? &cell->Get<ManagerCellView>()->assignBtn->object() : nullptr;
}

// Miners and managers have their origin at their feet.
Vec2 HandOffset(GuideTarget which) {
  switch (which) {
    case GuideTarget::ShaftMiners: return {40, 50};
    case GuideTarget::ShaftManager:
    case GuideTarget::ElevatorManager:
    case GuideTarget::WarehouseManager: return {0, 50};
    default: return {};
  }
}

// A target can be a whole row, of which only a button takes the tap.
const Object& TapSpot(const Object& target) {
  for (const Graphic* graphic : target.GetAllInChildren<Graphic>()) {
    if (graphic->catchesTaps && graphic->object().active()) return graphic->object();
  }
  return target;
}

}  // namespace

// Looks the target up afresh on each call, since rows and cells come and go with the mine and its
// windows. The other targets are handles that were entered in `GuideTargets`.
Object* Guide::Find(GuideTarget which) const {
  switch (which) {
    case GuideTarget::ShaftMiners: return OfFirstShaft(&ShaftItemView::minerParent);
    case GuideTarget::ShaftUpgrade: return OfFirstShaft(&ShaftItemView::upgradeBtn);
    case GuideTarget::ShaftManager: return OfFirstShaft(&ShaftItemView::managerBtn);
    case GuideTarget::ElevatorManager: return elevatorManager.get();
    case GuideTarget::WarehouseManager: return warehouseManager.get();
    case GuideTarget::UpgradeBuy: return upgradeBtn.get();
    case GuideTarget::UpgradeClose: return upgradeCloseBtn.get();
    case GuideTarget::Hire: return hireBtn.get();
    case GuideTarget::Assign: return AssignButtonOf(viewManager()->GetManagerCell());
    case GuideTarget::ManagersClose: return managersCloseBtn.get();
    case GuideTarget::Shop: return boost.get();
    case GuideTarget::BoostOffer: return viewManager()->GetFirstBoostCell();
    case GuideTarget::Confirm: return confirmBtn.get();
    case GuideTarget::ConfirmClose: return confirmWinCloseBtn.get();
    case GuideTarget::ShopClose: return boostShopCloseBtn.get();
    case GuideTarget::BoostList: return boostList.get();
    case GuideTarget::OwnedBoost: return viewManager()->GetFirstBoostItem();
    case GuideTarget::BoostListClose: return boostListCloseBtn.get();
  }
  return nullptr;
}

Object* Guide::PointAt(GuideTarget which) {
  // Comes before the search, so the old target is put down even when the new one is not found.
  SetTempSort();
  tempGO = Find(which);
  if (!tempGO) return nullptr;
  spot_ = TapSpot(*tempGO);
  offset_ = HandOffset(which);
  // `ResetGuidePos` and `SetTempSort` both use the target's canvas without a check, so it has to
  // exist from here on. It stays on the object afterwards and is found again the next time.
  if (!tempGO->Get<Canvas>()) tempGO->Add<Canvas>();
  ResetGuidePos(offset_.y, offset_.x);
  return tempGO.get();
}

void Guide::HideGuide() {
  SetTempSort();
  target->SetAnchoredPosition(kParked);
}

void Guide::SetTempSort() {
  // The exchange empties `tempGO`, so a second call does nothing and `OnLateFrame` no longer lifts
  // the target again.
  if (const Handle<Object> released = std::exchange(tempGO, {}))
    released->Get<Canvas>()->overrideSorting = false;
}

void Guide::ResetGuidePos(float ylengh, float xlengh) {
  // Either object can be gone by now, for instance with the window it belonged to.
  if (!tempGO || !spot_) return;
  auto& canvas = *tempGO->Get<Canvas>();
  canvas.sortingOrder = liftedOrder;
  canvas.overrideSorting = true;

  const Vec2 point = ScreenPointOf(*spot_) + Vec2(xlengh, ylengh);
  // Size and position follow the tappable spot, while the canvas that is lifted belongs to the
  // whole target.
  target->SetSize(ScreenRectOf(*spot_).Size());
  target->SetPosition(ScreenToLocal(object(), point));
  // The offset counts here: a manager whose origin is at a height of 100 gives 100 + 50 = 150,
  // below 170, and the hand is turned over; at 130 it gives 180 and the hand stays upright.
  target->SetRotation(point.y < kLowestUpwardHand ? 180.0F : 0.0F);
}

// The target may be sliding or scrolling.
void Guide::OnLateFrame() { ResetGuidePos(offset_.y, offset_.x); }

}  // namespace lw
