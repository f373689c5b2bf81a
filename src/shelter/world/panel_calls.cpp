/*
 * Passes requests from the world on to the panels' singletons. An opening call does nothing when
 * its panel is absent, whereas FlyHarvest still runs its callback, so what follows a harvest does
 * not depend on the screen.
 */
#include "shelter/world/panel_calls.h"

#include "shelter/panels/assignment_role_manager_view.h"
#include "shelter/panels/floor_time_info_view.h"
#include "shelter/panels/fly_coins.h"
#include "shelter/panels/general_data_view.h"
#include "shelter/panels/radio_view.h"
#include "shelter/panels/select_floor_view.h"
#include "shelter/panels/unlock_view.h"

namespace lw::shelter {
namespace {

// Where a flight of icons ends. The counter is a reference into the bar, so a Destination must not
// be kept longer than the bar lives.
struct Destination {
  PoolId icons;
  Vec3 position;
  FlickerCounter& counter;
};

// Whatever is neither Elec nor Water is treated as food, so another resource needs a case of its
// own here.
Destination DestinationOf(ObjCate resource, const GeneralDataView& bar) {
  switch (resource) {
    case ObjCate::Elec: return {PoolId::Fx_item_elec, bar.GetElecPos(), bar.GetElecFlicker()};
    case ObjCate::Water: return {PoolId::Fx_item_water, bar.GetWaterPos(), bar.GetWaterFlicker()};
    default: return {PoolId::Fx_item_food, bar.GetFoodPos(), bar.GetFoodFlicker()};
  }
}

}  // namespace

void OpenUnlockPanel(int floorIndex) {
  if (auto* panel = UnlockView::Instance()) panel->InitData(floorIndex);
}

void OpenFloorPanel(int floorIndex) {
  if (auto* panel = FloorTimeInfoView::Instance()) panel->InitData(floorIndex);
}

void OpenRadioPanel() {
  if (auto* panel = RadioView::Instance()) panel->Init();
}

void OpenRolePanel(std::shared_ptr<S_RoleDataNode> record) {
  if (auto* panel = AssignmentRoleManagerView::Instance()) panel->InitData(std::move(record));
}

void OpenFloorChoice(ObjectID role) {
  if (auto* panel = SelectFloorView::Instance()) panel->Init(role);
}

void FlyHarvest(ObjCate resource, const Object& from, const Callback<>& arrived) {
  FlyCoins* fly = FlyCoins::Instance();
  const GeneralDataView* bar = GeneralDataView::Instance();
  if (!fly || !bar) return arrived();
  const Destination to = DestinationOf(resource, *bar);
  // The spread, speed and number of icons are the settings of FlyCoins itself; only the icons, the
  // two ends and the callbacks differ between harvests.
  fly->InstanceFx(to.icons, fly->xRange, fly->yRange, fly->coinMoveSpeed, fly->singleDurationScale,
                  FlyCoins::PositionOver(from), to.position, fly->count, arrived,
                  {to.counter, &FlickerCounter::ShakeText});
}

}  // namespace lw::shelter
