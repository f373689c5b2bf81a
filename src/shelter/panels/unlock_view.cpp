/*
 * Shows the price of a floor and opens the floor once the store has accepted the payment. InitData
 * sets the condition and the record before EnableHud, since the refresh and Unlock both read them.
 * The unlock button hands the answer of Unlock to the hub's alert, on success as well as on
 * refusal.
 */
#include "shelter/panels/unlock_view.h"

#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/store/store_house.h"
#include "shelter/world/floor_manager.h"

namespace lw::shelter {

using Texts = ApplicationLanguage;

void UnlockView::InitData(int _index) {
  FloorIndex = _index;
  mCond = &Hub().unlockFloorData.conds.at(_index);
  localData = FloorRecord(_index);
  EnableHud();
}

ErrDefine UnlockView::Unlock() {
  // Tested before anything is paid, so a floor that is no longer locked costs nothing.
  if (localData->state != FloorState::Locked) return ErrDefine::Err_FloorState;
  ResCosts costs;
  mCond->GetRes(costs);
  if (const ErrDefine refusal = StoreHouse::Instance().UseObj(costs); refusal != ErrDefine::NONE)
    return refusal;

  FloorManager::Instance()->UnlockFloor(FloorIndex);
  DisableHud();
  PostCapacityChange();
  return ErrDefine::NONE;
}

void UI_UnlockView::OnFirstUpdate() {
  btn_unlock->Calls(*this, [] { Hub().AlertNotice(UnlockView::Instance()->Unlock()); });
  btn_adUnlock->Calls(*this, [] {});
}

void UI_UnlockView::RefreshLanguage() {
  const UnlockFloorData::Cond& cond = *UnlockView::Instance()->mCond;
  t_title->SetText(Texts::Text_title_unlock());
  t_condTitle->SetText(Texts::Text_cond_title());
  t_watchAds->SetText(Texts::Text_des_watchAds());
  t_floorName->SetText(Hub().GetFloorName(cond.mCate));
  img_floor->SetSprite(FloorPicture(cond.mCate));
  for (std::size_t i = 0; i < condRows.size(); ++i) {
    // With two costs, rows 0 and 1 are shown and the other two are hidden.
    condRows[i].root->SetActive(i < cond.single.size());
    if (i < cond.single.size()) ShowCondition(condRows[i], cond.single[i]);
  }
  ResCosts costs;
  cond.GetRes(costs);
  // Only the look changes here; a tap still runs Unlock, which reports why it refuses.
  btn_unlock->face->grey = StoreHouse::Instance().ObjEnough(costs) != ErrDefine::NONE;
}

void UI_UnlockView::ShowCondition(const CostRow& row, const UnlockFloorData::Cost& cost) const {
  bool judged = true;
  switch (cost.resCate) {
    case ObjCate::Person: row.icon->SetSprite(sp_person); break;
    case ObjCate::Elec: row.icon->SetSprite(sp_elec); break;
    case ObjCate::Water: row.icon->SetSprite(sp_water); break;
    // Any other category borrows the food picture, and unless it is food its mark is the wrong
    // one, however much is held.
    default: row.icon->SetSprite(sp_food); judged = cost.resCate == ObjCate::Foods;
  }
  const bool held = StoreHouse::Instance().GetObj(FixedID(cost.resCate)) >= TruncateToInt(cost.value);
  row.text->SetText(Texts::Text_unlock_conditionDes(cost.value));
  row.mark->SetSprite(judged && held ? sp_right : sp_wrong);
}

}  // namespace lw::shelter
