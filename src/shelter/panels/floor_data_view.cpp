/*
 * Shows what a floor yields now and after its next level, and sells that level. InitData puts the
 * floor's configuration and saved record into the singleton, then opens the view, which reads them
 * back from there. A tap on the upgrade button runs the checks, the payment and the rise in that
 * order, and the view then redraws from the same record. Both the configuration and the record
 * must be set before the getters or the redraw are used.
 */
#include "shelter/panels/floor_data_view.h"

#include <algorithm>

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/world/floor_manager.h"

namespace lw::shelter {
namespace {

using Texts = ApplicationLanguage;

// The order of the cost rows, which are filled by position. Costs of other kinds get no row.
constexpr std::array kCostOrder{ObjCate::Foods, ObjCate::Water, ObjCate::Elec};

}  // namespace

void FloorDataView::InitData(int _index) {
  const FloorCate kind = Hub().unlockFloorData.conds.at(_index).mCate;
  if (IsProductionFloor(kind)) floorData = Hub().GetFloorData(kind);
  if (!floorData) return Hub().AlertNotice(ErrDefine::Err_FloorCateError);

  FloorIndex = _index;
  localData = FloorRecord(_index);
  maxLevel = GetMaxLevel();
  GetRes();
  EnableHud();
}

ErrDefine FloorDataView::Upgrade() {
  FloorManager& floors = *FloorManager::Instance();
  ErrDefine answer = floors.JudgeMaxLevel(FloorIndex);
  if (answer == ErrDefine::NONE && localData->state == FloorState::Locked) answer = ErrDefine::Err_FloorState;
  // Payment comes after the other checks, so a floor that is locked or at its top level costs
  // nothing. GetRes works out the price afresh from the present level.
  if (answer == ErrDefine::NONE) answer = StoreHouse::Instance().UseObj(GetRes());
  if (answer != ErrDefine::NONE) return answer;

  floors.UpgradeFloor(FloorIndex);
  PostCapacityChange();
  return ErrDefine::NONE;
}

const FloorData::Range* FloorDataView::GetRange() const { return floorData->RangeOf(localData->Level); }

// Stores the costs in dic_res as well as returning them, so later reads of that field see the
// price as of this call.
const ResCosts& FloorDataView::GetRes() { return dic_res = floorData->UpgradeCosts(localData->Level); }

int FloorDataView::GetMaxLevel() const {
  return floorData->ranges.empty() ? 0 : floorData->ranges.back().maxLevel;
}

LevelStep FloorDataView::GetPersonLimit() const {
  return {floorData->PersonCapacity(localData->Level), floorData->PersonCapacity(localData->Level + 1)};
}

LevelStep FloorDataView::GetCapacity() const {
  const FloorData::ResultData& result = floorData->resultData;
  // JudgeLevel holds the next level to the top one: with a top of 10, a floor at level 10 is
  // compared with itself and both figures are equal.
  return {result.GetCapacity(localData->Level), result.GetCapacity(JudgeLevel(localData->Level + 1))};
}

LevelStep FloorDataView::GetResourceProduct() const {
  const FloorData::ResultData& result = floorData->resultData;
  return {result.GetProduct(localData->Level), result.GetProduct(JudgeLevel(localData->Level + 1))};
}

std::map<ObjCate, bool> FloorDataView::JudgeCond(const ResCosts& costs) {
  std::map<ObjCate, bool> held;
  for (const auto& [cate, cost] : costs) {
    if (std::ranges::count(kCostOrder, cate) == 0) continue;
    held[cate] = StoreHouse::Instance().ObjEnough(FixedID(cate), cost) == ErrDefine::NONE;
  }
  return held;
}

void UI_FloorDataView::StatRow::Show(Sprite picture, std::string_view name, LevelStep step) const {
  icon->SetSprite(picture);
  label->SetText(name);
  current->SetText(std::to_string(step.current));
  upgrade->SetText(std::to_string(step.upgrade));
}

void UI_FloorDataView::OnFirstUpdate() {
  btn_upgrade->Calls(*this, &UI_FloorDataView::OnUpgrade);
  btn_adUpgrade->Calls(*this, [] {});
}

void UI_FloorDataView::OnUpgrade() {
  Hub().AlertNotice(FloorDataView::Instance()->Upgrade());
  // Redraws after a refusal too. After a success the figures and the price belong to the new
  // level.
  RefreshLanguage();
}

void UI_FloorDataView::RefreshLanguage() {
  const FloorDataView& panel = *FloorDataView::Instance();
  const ApplicationManager& hub = Hub();
  const FloorCate kind = panel.floorData->floorCate;
  const ObjCate product = panel.floorData->productCate;

  t_title->SetText(Texts::Text_TitleWithLv(hub.GetFloorName(kind), panel.localData->Level));
  img_floor->SetSprite(FloorPicture(kind));
  t_current->SetText(Texts::Text_CurrentDes());
  t_upgrade->SetText(Texts::Text_UpgradeTitleDes());
  personRow.Show(hub.GetResIcon(ObjCate::Person), Texts::Text_PersonLimit() + ":", panel.GetPersonLimit());
  productRow.Show(hub.GetResIcon(product), hub.GetResName(product) + ":", panel.GetResourceProduct());
  capacityRow.Show(sp_capacity, Texts::Text_CapacityTitleDes(), panel.GetCapacity());
  // Must come before the button is greyed, since it brings dic_res up to the floor's present
  // level.
  ShowCosts();

  const bool atTop = panel.localData->Level >= panel.maxLevel;
  topLevelNote->SetActive(atTop);
  costs->SetActive(!atTop);
  btn_upgrade->face->grey = atTop || StoreHouse::Instance().ObjEnough(panel.dic_res) != ErrDefine::NONE;
}

void UI_FloorDataView::ShowCosts() {
  t_resources->SetText(Texts::Text_ResourcesTitleDes());
  // A copy, because reading a missing kind with [] inserts a zero, which must not get into
  // dic_res.
  ResCosts due = FloorDataView::Instance()->GetRes();
  std::map<ObjCate, bool> held = FloorDataView::JudgeCond(due);
  for (std::size_t i = 0; i < kCostOrder.size(); ++i) {
    const ObjCate cate = kCostOrder[i];
    costRows[i].icon->SetSprite(Hub().GetResIcon(cate));
    costRows[i].text->SetText(std::to_string(due[cate]));
    costRows[i].mark->SetSprite(Hub().GetRightWrongIcon(held[cate]));
  }
}

}  // namespace lw::shelter
