/*
 * Builds the two bars that stay over the shelter: gauges for the resources at the top, and buttons
 * at the bottom. One view component holds handles to the widgets of both, and the controller is
 * tied to it before the bars are filled. AddGauge makes the parts of one gauge and returns them
 * together, and AddTopBar then deals them out to the view's fields. Buttons without a panel of
 * their own answer with a message.
 */
#include "scenes/shelter/panels/panel_kit.h"
#include "scenes/shelter/panels/shelter_panels.h"
#include "shelter/framework/application_language.h"
#include "shelter/framework/message_manager.h"
#include "shelter/panels/general_data_view.h"
#include "shelter/world/floor_signs.h"

namespace lw::shelter {

using namespace kit;
using namespace theme;

namespace {

constexpr Vec2 kGaugeSize{340, 64};

struct Gauge {
  Object& root;
  Text& name;
  Text& number;
  SliderLogic& bar;
};

// `resource` also picks the icon, so it must match the end of a sprite name. `cell` is column and
// row: {1, 1} puts the corner at 12 + 352 = 364 and 6 + 68 = 74, and the gauge ends at 138, inside
// the bar's 150.
Gauge AddGauge(Object& bar, const std::string& resource, std::string_view key, Tint tint, glm::ivec2 cell) {
  const Vec2 corner = Vec2(12, 6) + Vec2(cell) * (kGaugeSize + Vec2(12, 4));
  Object& gauge = Box(bar, resource, TopLeft(corner.x, corner.y, kGaugeSize.x, kGaugeSize.y));
  // The bar's 278 and the icon's 62 add up to the gauge's width of 340.
  Image& fill = ProgressBar(gauge, resource + "Slider", tint, BottomRight(0, 0, 278, 38));
  Picture(gauge, "icon", "shelter/icon_" + resource, Left(0, -2, 62, 62));
  return {gauge, Words(gauge, key, Outlined(19, Align::Left), TopRight(0, 0, 270, 26)),
          Label(gauge, "number", Outlined(24), BottomRight(10, 2, 258, 34)),
          fill.object().Add<SliderLogic>()};
}

// Jumps to 1.3 and returns the tween back to 1. Setting a fixed scale means that a punch during
// another one does not add to it.
Tween Punch(Object& number) {
  number.SetScale(1.3F);
  return tween::Scale(number, 1, 0.2F);
}

void AddTopBar(UI_GeneralDataView& view) {
  Image& strip = Panel(view.object(), "topBar", kBar, Top(0, 0, kScreenSize.x, kResourceBarHeight));
  // Taps between the gauges stop at the strip and do not reach the world behind it.
  strip.catchesTaps = true;
  Object& bar = strip.object();

  const Gauge food = AddGauge(bar, "food", "Text_ResourceFood", Tint::Green, {0, 0});
  const Gauge water = AddGauge(bar, "water", "Text_ResourceWater", Tint::Blue, {1, 0});
  const Gauge elec = AddGauge(bar, "elec", "Text_ResourceElec", Tint::Amber, {0, 1});
  const Gauge person = AddGauge(bar, "person", "Text_ResourcePerson", Tint::Purple, {1, 1});
  // Nothing earns or spends coins, so their gauge stays out of sight.
  const Gauge coin = AddGauge(bar, "coin", "Text_ResourceCoins", Tint::Amber, {1, 1});
  // It shares cell {1, 1} with the survivors' gauge and would cover it if shown. It is still built
  // so that the view's coin handles are set.
  coin.root.SetActive(false);

  // Same order as text_Num1 to text_Num5, so an index means the same resource in both.
  view.nameTexts = {food.name, water.name, elec.name, person.name, coin.name};
  view.text_Num1 = food.number;
  view.text_Num2 = water.number;
  view.text_Num3 = elec.number;
  view.text_Num4 = person.number;
  view.text_Num5 = coin.number;
  view.foodSlider = food.bar;
  view.waterSlider = water.bar;
  view.elecSlider = elec.bar;
  view.personSlider = person.bar;
  view.coinSlider = coin.bar;
  // Only these three get the flicker counter; the survivors' number changes without a punch.
  for (const Gauge& gauge : {food, water, elec})
    gauge.number.object().Add<FlickerCounter>().shakeAnimation = Punch;

  // These two lead nowhere, and stay out of sight as well.
  Object& unused = Box(bar, "unused", Inset()).SetActive(false);
  view.button_btn_setting = WordButton(unused, "btn_setting", Tint::Grey, "Text_btn_setting", Inset()).button;
  view.button_btn_VIP = WordButton(unused, "btn_VIP", Tint::Grey, "Text_btn_VIP", Inset()).button;
}

void AddBoostClock(Object& button) {
  auto& clock = button.Add<BuffClock>();
  clock.buff = BuffCate::AD_WaterProductSpeed;
  clock.plate = Panel(button, "clock", kPill, Top(0, 22, 104, 34)).object();
  clock.t_time =
      Label(*clock.plate, "t_time", Outlined(kSmallSize, Align::Center, kGold), Inset({10, 0, 10, 0}));
}

void AddButtonBar(UI_GeneralDataView& view) {
  Image& strip = Panel(view.object(), "buttonBar", kBar, Bottom(0, 0, kScreenSize.x, kButtonBarHeight));
  strip.catchesTaps = true;
  strip.object().Add<RowLayout>(LineOptions{.spacing = 10});
  const auto add = [&strip](std::string name, Tint tint, std::string_view icon, std::string_view key) {
    const LabelledButton made = MenuButton(strip.object(), std::move(name), tint, icon, "", Sized(166, 98));
    Worded(made.label, key);
    // `made` ends with the lambda, but its `button` refers to the widget on the strip, so the
    // pointer stays good.
    return &made.button;
  };
  view.button_btn_role = add("btn_role", Tint::Blue, "shelter/icon_person", "Text_ResourcePerson");
  view.button_btn_bag = add("btn_bag", Tint::Blue, "shelter/icon_bag", "Text_btn_bag");
  view.button_btn_misson = add("btn_misson", Tint::Green, "Icon/icon_map", "Text_btn_mission");
  view.button_btn_shop = add("btn_shop", Tint::Amber, "shelter/icon_water", "Text_btn_shop");
  // Has to follow the assignment of button_btn_shop, since the clock is built on that button's
  // object.
  AddBoostClock(view.button_btn_shop->object());

  // Neither opens a panel, so a notice says what the tap did.
  view.button_btn_misson->Calls(view, [] { ShowMessage(StringExtensions::Localize("Text_MissionDone")); });
  view.button_btn_shop->Calls(view, [] { ShowMessage(StringExtensions::Localize("Text_WaterBoosted")); });
}

}  // namespace

void AddResourceBars(Object& root) {
  Object& bars = Box(root, "bars", Inset());
  auto& view = bars.Add<UI_GeneralDataView>();
  bars.Add<GeneralDataView>()._UI_GeneralDataView = view;
  view._UIFrame = bars;
  view.fadeCanvas = bars.Add<CanvasGroup>();
  AddTopBar(view);
  AddButtonBar(view);
}

}  // namespace lw::shelter
