/*
 * Shows one floor's state and offers the action that fits it. InitData puts the floor's record
 * into the singleton before the view opens, because the view and its button handlers read it from
 * there. Opening draws everything through RefreshLanguage and starts the ticking; from then on
 * OnFrame rewrites just the countdown, until Close stops it.
 */
#include "shelter/panels/floor_time_info_view.h"

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/panels/floor_data_view.h"
#include "shelter/panels/forge_view.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/forge_floor.h"

namespace lw::shelter {
namespace {

const S_FloorData& ShownFloor() { return *FloorTimeInfoView::Instance()->_localData; }

// What the forge is making, or else the emblem of the floor's kind.
Sprite JobPicture(const S_FloorData& floor) {
  const auto* forge = FloorManager::Instance()->floorObjs.at(floor.FloorIndex)->Get<ForgeFloor>();
  // A floor without a forge, and a forge whose job is 0, both fall back to the emblem.
  return forge && forge->Job() != 0 ? ObjSprite(forge->Job()) : FloorPicture(floor.mCate);
}

}  // namespace

void FloorTimeInfoView::InitData(int _index) {
  FloorIndex = _index;
  _localData = FloorRecord(_index);
  EnableHud();
}

void UI_FloorTimeInfoView::OnCreate() {
  // The floor is looked up at the time of the tap, so one binding serves whichever floor the panel
  // was last opened for.
  btn_upgrade->Calls(*this, [] { FloorDataView::Instance()->InitData(ShownFloor().FloorIndex); });
  btn_forge->Calls(*this, [] { ForgeView::Instance()->Init(ShownFloor().FloorIndex); });
  btn_cancel->Calls(*this, [] { CancelForgeView::Instance()->Init(ShownFloor().FloorIndex); });
}

void UI_FloorTimeInfoView::EnableHud() {
  PanelHud::EnableHud();
  needUpdateTime = true;
}

void UI_FloorTimeInfoView::Close() {
  // Cleared before the fade-out starts, so the countdown stops at once and not when the panel has
  // vanished.
  needUpdateTime = false;
  DisableHud();
}

void UI_FloorTimeInfoView::OnFrame() {
  if (needUpdateTime && Due()) t_time->SetText(DurationText(ShownFloor().productTime));
}

void UI_FloorTimeInfoView::RefreshLanguage() {
  const S_FloorData& floor = ShownFloor();
  const FloorCate kind = Hub().unlockFloorData.conds.at(floor.FloorIndex).mCate;
  t_title->SetText(ApplicationLanguage::Text_TitleWithLv(Hub().GetFloorName(kind), floor.Level));
  t_close->SetText(ApplicationLanguage::Text_des_tapClose());
  t_time->SetText(DurationText(floor.productTime));
  img_floor->SetSprite(JobPicture(floor));
  ShowButtons(floor);
  ShowProduct(floor);
}

void UI_FloorTimeInfoView::ShowButtons(const S_FloorData& floor) {
  const bool crafts = floor.mCate == FloorCate::WeaponFactory || floor.mCate == FloorCate::MedicalResearch;
  // A weapon factory with a productTime of 90 shows just the cancel button, and at 0 just the
  // forge button. Medical research shows the forge button whatever its time, and other kinds show
  // the upgrade button.
  const bool busy = floor.mCate == FloorCate::WeaponFactory && floor.productTime > 0;
  Show(*btn_upgrade, !crafts);
  Show(*btn_forge, crafts && !busy);
  Show(*btn_cancel, busy);
}

void UI_FloorTimeInfoView::ShowProduct(const S_FloorData& floor) {
  productRow->SetActive(floor.productTime > 0);
  idleNote->SetActive(!productRow->activeSelf());

  const FloorData* kind = Hub().GetFloorData(floor.mCate);
  // A productValue of 0 is taken as no yield so far, and the configured product for the level is
  // shown instead. A kind without configuration shows the saved value, even when it is 0.
  const bool firstRun = kind && floor.productValue == 0;
  t_productName->SetText(StringExtensions::Localize(firstRun ? "Text_FirstYield" : "Text_LastYield"));
  t_product->SetText(
      std::to_string(firstRun ? kind->resultData.GetProduct(floor.Level) : floor.productValue));
  t_advice->SetText(
      StringExtensions::Localize(floor.l_role.empty() ? "Text_HowToStaff" : "Text_HowToSpeedUp"));

  const int places = kind ? kind->PersonCapacity(floor.Level) : 0;
  t_crew->SetText(ApplicationLanguage::Text_ResNumData(floor.l_role.size(), places));
  if (kind) img_product->SetSprite(ProductIcon(kind->productCate));
}

Sprite UI_FloorTimeInfoView::ProductIcon(ObjCate cate) const {
  switch (cate) {
    case ObjCate::Foods: return foodsIcon;
    case ObjCate::Water: return waterIcon;
    case ObjCate::Elec: return elecIcon;
    case ObjCate::Weapon: return NamedSprite("icon_weaponNone");
    case ObjCate::Armor:
    case ObjCate::Jewelry: return NamedSprite("icon_armorNone");
    case ObjCate::Disinfectant: return NamedSprite("icon_disinfectantNone");
    // Other kinds keep the picture that is already shown.
    default: return img_product->sprite();
  }
}

}  // namespace lw::shelter
