/*
 * Keeps the stock bars up to date and wires the main buttons. A change of stock is announced as a
 * ui_general_capacity event that carries a category; GeneralDataView hands it through its callback
 * to UI_GeneralDataView, which reads amount and capacity afresh from the StoreHouse. The event
 * therefore carries no amount, and the stock must be changed before it is posted. The position and
 * flicker getters give other code the bar and the counter that belong to a resource.
 */
#include "shelter/panels/general_data_view.h"

#include "engine/platform/random.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/application_language.h"
#include "shelter/panels/bag_scroll_view.h"
#include "shelter/panels/fly_coins.h"
#include "shelter/panels/role_list_view.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

constexpr int kMissionResources = 1000;
constexpr int kMostOfMissionObject = 9;
constexpr std::array kMissionObjects{2030000, 2030001, 2030002, 2031001, 2031000,
                                     2032002, 2033004, 2035001, 2034003, 2002000};

void GrantMissionReward() {
  StoreHouse& store = StoreHouse::Instance();
  // Stock first, event second: the handler reads the store, so an event posted before AddObj could
  // draw the old amount.
  for (const ObjCate cate : {ObjCate::Elec, ObjCate::Foods, ObjCate::Water}) {
    store.AddObj(FixedID(cate), kMissionResources);
    PostActionEvent(ActionID::ui_general_capacity, cate);
  }
  for (const int objID : kMissionObjects) store.AddMany(objID, RandomInt(1, kMostOfMissionObject + 1));
}

// The capacity is held in the store as an object of its own, whose count is the limit; `total` is
// its ID. With 30 held and a capacity of 0 the text is just "30".
void ShowStock(Text& number, SliderLogic& bar, ObjCate cate, ObjectID total) {
  const int held = StoreHouse::Instance().GetObj(FixedID(cate));
  const int capacity = StoreHouse::Instance().GetObj(total);
  // Until a floor stores it, there is nothing to measure the stock against.
  number.SetText(capacity > 0 ? ApplicationLanguage::Text_ResNumData(held, capacity) : std::to_string(held));
  bar.SetValue(BarShare(held, capacity));
}

Vec3 PositionOf(const Handle<SliderLogic>& bar) { return FlyCoins::PositionOver(bar->object()); }

// The counter is looked up on the text's own object and dereferenced at once, so each of these
// number texts must carry a FlickerCounter.
FlickerCounter& CounterOf(const Handle<Text>& number) {
  return *Handle<FlickerCounter>(number->object().Get<FlickerCounter>());
}

}  // namespace

void GeneralDataView::OnCreate() {
  Singleton::OnCreate();
  // Bound before the event is registered, since the handler calls straight through this callback.
  HandleOnUIRefreshCapacity = {*_UI_GeneralDataView, &UI_GeneralDataView::RefreshCapcacity};
  RegisterActionEvent(*this, ActionID::ui_general_capacity,
                      [this](ActionParam cate) { HandleOnUIRefreshCapacity(std::get<ObjCate>(cate)); });
}

void GeneralDataView::OnDestroy() {
  Singleton::OnDestroy();
  // The registered handler captures `this`, so it must not outlive the panel.
  RemoveActionEvent(*this, ActionID::ui_general_capacity);
}

Vec3 GeneralDataView::GetFoodPos() const { return PositionOf(_UI_GeneralDataView->foodSlider); }
Vec3 GeneralDataView::GetWaterPos() const { return PositionOf(_UI_GeneralDataView->waterSlider); }
Vec3 GeneralDataView::GetElecPos() const { return PositionOf(_UI_GeneralDataView->elecSlider); }
// Num1 is food, Num2 water and Num3 electricity, the same pairing as in RefreshCapcacity; change
// both together.
FlickerCounter& GeneralDataView::GetFoodFlicker() const { return CounterOf(_UI_GeneralDataView->text_Num1); }
FlickerCounter& GeneralDataView::GetWaterFlicker() const { return CounterOf(_UI_GeneralDataView->text_Num2); }
FlickerCounter& GeneralDataView::GetElecFlicker() const { return CounterOf(_UI_GeneralDataView->text_Num3); }

void UI_GeneralDataView::OnFirstUpdate() {
  button_btn_role->Calls(*this, [] { RoleListView::Instance()->Init(); });
  button_btn_bag->Calls(*this, [] { BagScrollView::Instance()->Init(); });
  button_btn_shop->Calls(*this, [] { BuffManager::Instance()->BeginBuff(BuffCate::AD_WaterProductSpeed); });
  button_btn_misson->Calls(*this, [] { GrantMissionReward(); });
}

void UI_GeneralDataView::RefreshCapcacity(ObjCate cate) {
  switch (cate) {
    case ObjCate::Foods: return ShowStock(*text_Num1, *foodSlider, cate, StoreHouse::ID_TotalFoodCapacity);
    case ObjCate::Water: return ShowStock(*text_Num2, *waterSlider, cate, StoreHouse::ID_TotalWaterCapacity);
    case ObjCate::Elec: return ShowStock(*text_Num3, *elecSlider, cate, StoreHouse::ID_TotalElecCapacity);
    case ObjCate::Person: return ShowStock(*text_Num4, *personSlider, cate, StoreHouse::ID_TotalPerson);
    default: return;
  }
}

}  // namespace lw::shelter
