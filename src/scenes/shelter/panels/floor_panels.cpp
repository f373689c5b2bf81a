/*
 * Builds the five windows that open for a floor: information, upgrade, unlocking, the radio and
 * the emergency. Each builder lets AddPanel make a view and its controller, frames them with
 * PanelWindow, and stores the widgets in the view's fields. The emergency view differs: its
 * widgets are given fixed names and it finds them itself. Several widgets share one place because
 * they stand for different states, so the views have to choose which of them shows.
 */
#include "scenes/shelter/panels/panel_kit.h"
#include "shelter/panels/emergency_view.h"
#include "shelter/panels/floor_data_view.h"
#include "shelter/panels/floor_time_info_view.h"
#include "shelter/panels/radio_view.h"
#include "shelter/panels/unlock_view.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kMainButton{340, 92};

// The one place at the bottom of a panel for its main button. Buttons that take turns all use it,
// so two active ones would cover each other.
Place MainButtonPlace() { return Bottom(0, 0, kMainButton.x, kMainButton.y); }

// No advertisement stands in for a price, so the offer stays out of sight.
LabelledButton HiddenAdButton(Object& body, std::string name) {
  const LabelledButton offer = AdButton(body, std::move(name), "", MainButtonPlace());
  offer.button.object().SetActive(false);
  return offer;
}

void AddInfoPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &FloorTimeInfoView::_UI_FloorTimeInfoView);
  const PanelParts panel = PanelWindow(view, controller, "", {620, 760});
  Object& body = panel.body;
  view.t_title = panel.title;
  view.t_close = panel.closeHint;

  view.img_floor = Banner(body, {}, 230);
  view.t_crew =
      FactRow(body, "t_crew", "shelter/icon_person", "Text_PersonLimit", Top(0, 244, 548, 72)).value;
  view.t_time = FactRow(body, "t_time", "shelter/icon_time", "Text_TimeLeft", Top(0, 324, 548, 72)).value;
  // The icon and caption start empty, and the view gets every part of the row to fill in for the
  // floor at hand.
  const FactParts product = FactRow(body, "t_product", {}, "", Top(0, 404, 548, 72));
  view.productRow = product.row;
  view.img_product = product.icon;
  view.t_productName = product.caption;
  // The idle note starts at 404 like the product row, so one has to be hidden while the other
  // shows.
  view.t_product = product.value;
  view.idleNote =
      Words(body, "Text_ForgeIdle", Wrapped(Ink(23, Align::Center, kFadedInk)), Top(0, 404, 530, 80))
          .object();
  view.t_advice = Label(body, "t_advice", Wrapped(Ink(22, Align::Center, kFadedInk)), Top(0, 484, 530, 68));
  view.foodsIcon = LoadSprite("shelter/icon_food");
  view.waterIcon = LoadSprite("shelter/icon_water");
  view.elecIcon = LoadSprite("shelter/icon_elec");

  // Upgrade, forge and cancel lie on top of one another, so the view should leave at most one of
  // them active.
  view.btn_upgrade =
      WordButton(body, "btn_upgrade", Tint::Blue, "Text_UpgradeBtnDes", MainButtonPlace()).button;
  view.btn_forge = WordButton(body, "btn_forge", Tint::Blue, "Text_btn_forge", MainButtonPlace()).button;
  view.btn_cancel = WordButton(body, "btn_cancel", Tint::Red, "Text_btn_cancelJob", MainButtonPlace()).button;
}

UI_FloorDataView::StatRow StatRow(Object& body, std::string name, float top) {
  Object& row = Panel(body, std::move(name), kRow, Top(0, top, 568, 70)).object();
  Picture(row, "arrow", "Icon/icon_arrow_right", Right(128, 0, 26, 26));
  // The braces fill StatRow in the order of its members: icon, label, current value, upgraded
  // value. In a row 568 wide the current value spans 292 to 408, the arrow 414 to 440 and the
  // upgraded value 444 to 560, so the arrow points from one to the other.
  return {Picture(row, "icon", {}, Left(12, 0, 56, 56)),
          Label(row, "label", Ink(kBodySize, Align::Left), Left(80, 0, 200, 50)),
          Label(row, "current", Ink(27), Right(160, 0, 116, 50)),
          Label(row, "upgrade", Ink(27, Align::Center, kGain), Right(8, 0, 116, 50))};
}

void AddUpgradePanel(Object& window) {
  auto [view, controller] = AddPanel(window, &FloorDataView::_UI_FloorDataView);
  const PanelParts panel = PanelWindow(view, controller, "", {640, 880});
  Object& body = panel.body;
  view.t_title = panel.title;

  view.img_floor = Banner(body, {}, 200);
  const TextStyle column = Ink(22, Align::Center, kFadedInk);
  // The column heads use the same right offsets, 160 and 8, and the same width of 116 as the
  // values in StatRow. Change them together.
  view.t_current = Label(body, "t_current", column, TopRight(160, 208, 116, 34));
  view.t_upgrade = Label(body, "t_upgrade", column, TopRight(8, 208, 116, 34));
  // Rows are 70 high and 78 apart, which leaves a gap of 8 between them.
  view.personRow = StatRow(body, "personRow", 244);
  view.productRow = StatRow(body, "productRow", 322);
  view.capacityRow = StatRow(body, "capacityRow", 400);
  view.sp_capacity = LoadSprite("shelter/icon_capacity");

  // Heading and cost cards hang from one box, so a single switch hides the whole price. The top
  // level note takes 520 to 630, within the stretch of 490 to 662 that the price uses, so the two
  // must not show together.
  view.costs = Box(body, "price", Inset());
  view.t_resources = Heading(*view.costs, "costTitle", "", Top(0, 490, 340, 58));
  CostCards(*view.costs, view.costRows, Top(0, 570, 568, 92));
  const AmountParts top = Amount(body, "topLevel", "Icon/icon_trophy", Ink(44), Top(0, 520, 500, 110));
  Worded(top.text, "Text_TopLevel");
  view.topLevelNote = top.row;
  view.btn_adUpgrade = HiddenAdButton(body, "btn_adUpgrade").button;
  view.btn_upgrade =
      WordButton(body, "btn_upgrade", Tint::Green, "Text_UpgradeBtnDes", MainButtonPlace()).button;
}

void AddUnlockPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &UnlockView::_UI_UnlockView);
  const PanelParts panel = PanelWindow(view, controller, "", {640, 700});
  Object& body = panel.body;
  view.t_title = panel.title;

  view.img_floor = Banner(body, {}, 240);
  // The padlock reaches from 150 to 230, so it lies on the lower part of the banner, 110 to the
  // right of the middle.
  Picture(body, "lock", "Icon/icon_lock", Top(110, 150, 80, 80));
  view.t_floorName = Label(body, "t_floorName", Ink(kTitleSize), Top(0, 248, 540, 54));
  view.t_condTitle = Heading(body, "condTitle", "", Top(0, 310, 340, 58));
  CostCards(body, view.condRows, Top(0, 390, 568, 92));
  view.sp_person = LoadSprite("shelter/icon_person");
  view.sp_food = LoadSprite("shelter/icon_food");
  view.sp_water = LoadSprite("shelter/icon_water");
  view.sp_elec = LoadSprite("shelter/icon_elec");
  view.sp_right = LoadSprite("shelter/icon_right");
  view.sp_wrong = LoadSprite("shelter/icon_wrong");

  // The view needs the label as well as the button, though the offer itself stays hidden.
  const LabelledButton offer = HiddenAdButton(body, "btn_adUnlock");
  view.btn_adUnlock = offer.button;
  view.t_watchAds = offer.label;
  view.btn_unlock =
      WordButton(body, "btn_unlock", Tint::Green, "Text_btn_desUnlock", MainButtonPlace()).button;
}

void AddRadioPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &RadioView::_UI_RadioView);
  const PanelParts panel = PanelWindow(view, controller, "", {620, 680});
  Object& body = panel.body;
  view.t_title = panel.title;
  view.t_close = panel.closeHint;

  Panel(body, "picture", "shelter/radio_night", Top(0, 0, 548, 300));
  view.t_des1 = Label(body, "t_des1", Ink(kHeadingSize), Top(0, 314, 540, 48));
  view.t_des2 = Label(body, "t_des2", Wrapped(Ink(23, Align::Center, kFadedInk)), Top(0, 362, 440, 72));
  // The button is made without a text, and the view gets the label to set it.
  const LabelledButton search = TextButton(body, "btn_search", Tint::Green, "", MainButtonPlace());
  view.btn_search = search.button;
  view.t_search = search.label;

  // The clock and the tag belong to the wait between searches. Sharing one box, they can be shown
  // and hidden together through view.coolDown.
  Object& coolDown = Box(body, "coolDown", Inset());
  view.coolDown = coolDown;
  Object& clock = Panel(coolDown, "clock", kPill, TopRight(14, 14, 230, 54)).object();
  view.t_time = Amount(clock, "t_time", "shelter/icon_time", Outlined(), Inset(8)).text;
  // The tag starts 80 above the bottom while the button is 92 high, so it overlaps the button's
  // upper edge by 12. It is added later and therefore drawn in front.
  Object& tag = Panel(coolDown, "tag", kPill, Bottom(0, 80, 280, 46)).object();
  view.t_watchAds = Amount(tag, "t_watchAds", "shelter/icon_time", Outlined(kSmallSize), Inset(8)).text;
}

void AddEmergencyPanel(Object& window) {
  auto [view, controller] = AddPanel(window, &EmergencyView::_UI_EmergencyView);
  const PanelParts panel = PanelWindow(view, controller, "Text_MedicalResearchName", {660, 620});
  Object& frame = panel.frame;
  Banner(panel.body, "shelter/emblem_MedicalResearch", 230);

  // Named as the view looks them up.
  view._transHud->SetName("Canvas");
  frame.SetName("img_Bg");
  panel.title.object().parent()->SetName("img_titleBg");
  Worded(Label(frame, "t_tips", Wrapped(Ink(23)), Top(0, 300, 560, 70)), "Text_EmergencyTips");
  // Creates a button whose label carries its own name, as the view looks for both. It returns a
  // pointer so that a caller can wire the button, which just the close button needs here.
  const auto add = [&frame](const std::string& name, const std::string& label, Tint tint,
                            std::string_view key, const Place& place) {
    Button& button = BlankButton(frame, name, tint, place);
    Worded(Label(button.object(), label, Outlined(), Inset(kOnFace)), key);
    return &button;
  };
  // The three buttons are 188 wide with their middles 196 apart, which leaves gaps of 8.
  add("btn_all", "t_all", Tint::Blue, "Text_btn_all", Top(-196, 384, 188, 76));
  add("btn_bandage", "t_bandage", Tint::Grey, "Text_Name_4001", Top(0, 384, 188, 76));
  add("btn_disinfectant", "t_disinfectant", Tint::Grey, "Text_Name_4002", Top(196, 384, 188, 76));
  add("btn_Close", "t_close", Tint::Red, "Text_btn_back", Bottom(0, 38, kMainButton.x, kMainButton.y))
      ->Calls(controller, &EmergencyView::DisableHud);
  // The lookup goes by name, so it has to come after every widget has been made and renamed. A
  // widget added below this line would not be found.
  view.FindWidgets();
}

}  // namespace

// Each window gets a child object of its own under the root, which its view and controller are
// then built on.
void AddFloorPanels(Object& root) {
  AddInfoPanel(root.AddChild("floorInfoPanel"));
  AddUpgradePanel(root.AddChild("upgradePanel"));
  AddUnlockPanel(root.AddChild("unlockPanel"));
  AddRadioPanel(root.AddChild("radioPanel"));
  AddEmergencyPanel(root.AddChild("emergencyPanel"));
}

}  // namespace lw::shelter
