/*
 * Builds the signs of one floor and hands them to the floor and to the small components that keep
 * them up to date. AddSigns makes one inactive child for each state, fills each from its own
 * builder, and adds the plates that stay on the beam in every state. The kind of floor decides
 * which signs exist: the radio tower, floors without data and production floors each take a
 * different path. The builders run once per floor, so whatever changes later has to go through the
 * handles and components left here.
 */
#include "scenes/shelter/floor_signs.h"

#include "scenes/kit/kit.h"
#include "scenes/shelter/rooms.h"
#include "scenes/shelter/world_layout.h"
#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/world/floor_signs.h"
#include "shelter/world/forge_floor.h"
#include "shelter/world/marker_effects.h"
#include "shelter/world/stock_signs.h"

namespace lw::shelter {
namespace {

using namespace kit;
using namespace layout;
using namespace theme;
using StringExtensions::Localize;

constexpr float kBeamMiddle = 17;
constexpr Color kLightsLow = Color::Hex(0x120C24, 0.3F);
constexpr std::string_view kPlate = "shelter/world/plate";

// Takes the left edge, while OnFloor wants the middle: the name plate at 212 with a width of 184
// is centred on 304 and ends at 396.
Object& BeamPlate(Object& parent, std::string name, float left, float width) {
  return Panel(parent, std::move(name), kPlate, OnFloor(left + width / 2, kBeamMiddle, width, 30)).object();
}

Text& PlateText(Object& plate, std::string name) {
  return Label(plate, std::move(name), Outlined(kSmallSize), Inset({10, 0, 10, 0}));
}

// Works for any component with a `floor` member. The caller still has to set the sign's own
// widgets.
template <class Sign>
Sign& AddStockSign(Object& object, Floor& floor) {
  auto& sign = object.Add<Sign>();
  sign.floor = floor;
  return sign;
}

// The level tag is built on every floor, so that t_level is set everywhere, but it stays hidden
// unless the floor produces something. The early return then leaves such floors without an
// UpgradeSign.
void AddPlates(Floor& floor, Object& art, FloorCate cate) {
  Object& number = Panel(art, "number", "shelter/world/number", OnFloor(178, kBeamMiddle, 60, 36)).object();
  floor.t_floor = Label(number, "t_floor", Ink(kSmallSize), Inset({6, 0, 6, 0}));
  PlateText(BeamPlate(art, "name", 212, 184), "t_name").SetText(Hub().GetFloorName(cate));

  Object& level = Tag(art, "level", Tint::Blue, OnFloor(452, kBeamMiddle + 3, 104, 46));
  floor.t_level = Label(level, "t_level", Outlined(kSmallSize), Inset({10, 0, 10, 8}));
  Object& arrow = Picture(level, "arrow", "shelter/world/level_up", TopRight(-13, -14, 32, 32)).object();
  arrow.Add<IdleMotion>(IdleMotion::Kind::Bob, 3, 0.8F);
  level.SetActive(IsProductionFloor(cate));
  if (!IsProductionFloor(cate)) return;
  auto& sign = AddStockSign<UpgradeSign>(art, floor);
  sign.level = level;
  sign.arrow = arrow;
}

Object& Marker(Object& parent, std::string_view picture, const Place& place) {
  Object& marker = Panel(parent, "marker", picture, place).object();
  // A canvas of its own lets the marker be sorted by kMarkers, apart from the room it stands in.
  marker.Add<Canvas>(kMarkers);
  marker.Add<IdleMotion>(IdleMotion::Kind::Bob, 5, 1.1F);
  return marker;
}

// Of what the floor makes.
void AddProductIcon(Floor& floor, Object& parent, FloorCate cate, const Place& place) {
  Image& icon = Picture(parent, "product", {}, place);
  // The cast is unchecked: it relies on BuildFloor having added a ForgeFloor for the weapon
  // factory.
  if (cate == FloorCate::WeaponFactory) icon.object().Add<ForgeJobIcon>(static_cast<ForgeFloor&>(floor));
  // The floor's data is used without a test for null, so every production floor must have some. On
  // other floors the icon keeps its empty sprite unless another component sets it.
  if (IsProductionFloor(cate)) icon.SetSprite(Hub().GetResIcon(Hub().GetFloorData(cate)->productCate));
}

void BuildWork(Floor& floor, Object& work, FloorCate cate) {
  AddSignsOfWork(floor, work, cate);
  auto& countdown = work.Add<FloorCountdown>();
  countdown.floor = floor;
  // The bar runs from 622 - 78 = 544 to 700. The product icon spans 520 to 560 and is added later,
  // so it covers the bar's left end, and the time is centred at 626, slightly right of the bar's
  // middle, to make up for it.
  countdown.img_progress = ProgressBar(work, "img_progress", Tint::Green, OnFloor(622, kBeamMiddle, 156, 28));
  countdown.t_time = Label(work, "t_time", Outlined(kSmallSize), OnFloor(626, kBeamMiddle, 120, 28));
  AddProductIcon(floor, work, cate, OnFloor(540, kBeamMiddle, 40, 40));
}

void BuildHarvest(Floor& floor, Object& harvest, FloorCate cate) {
  Object& marker = Marker(harvest, "shelter/world/harvest_marker", InRoom(490, 62, 96, 108));
  AddProductIcon(floor, marker, cate, At(0, 6, 56, 56));
  auto& pulse = marker.Add<HarvestEffect>();
  pulse.mTrans = marker;
  pulse.curEase = Ease::InOutSine;
  // The floor gets the same marker that pulses, as the place where its harvest effect begins.
  floor.trans_effectBegin = marker;
  // The yield plate covers 544 to 700, the same stretch of beam that the progress bar takes while
  // the floor works.
  AddStockSign<YieldSign>(harvest, floor).text = PlateText(BeamPlate(harvest, "yield", 544, 156), "t_yield");
}

void BuildRadioSigns(Object& idle) {
  Object& marker = Marker(idle, "shelter/world/notice_marker", InRoom(128, 58, 80, 90));
  Picture(marker, "recruit", "shelter/world/recruit", At(0, 6, 46, 46));
  Object& call = Tag(marker, "call", Tint::Green, At(0, -66, 190, 56));
  Label(call, "label", Outlined(), Inset(kOnFace)).SetText(Localize("Text_Recruit"));

  // The marker and the clock share the same x in the room and both go to the sign, together with
  // the text that shows the time.
  auto& sign = idle.Add<RecruitSign>();
  sign.marker = marker;
  sign.clock = Panel(idle, "clock", kPlate, InRoom(128, 172, 124, 30)).object();
  sign.t_time = Amount(*sign.clock, "t_time", "shelter/world/recruit", Outlined(kSmallSize), Inset()).text;
}

void BuildIdle(Floor& floor, Object& idle, FloorCate cate) {
  if (cate == FloorCate::RadioTower) return BuildRadioSigns(idle);
  // A floor without data has no production to explain, so it gets a fixed text and no IdleSign.
  // The radio tower must be sorted out before this test, as it has signs of its own.
  if (!Hub().GetFloorData(cate)) {
    return PlateText(BeamPlate(idle, "plate", 516, 184), "t_reason").SetText(Localize("Text_NoPatients"));
  }
  // The dark sheet is added first, so that the plate and the notice are drawn over it and keep
  // their brightness.
  Box(idle, "lightsLow", kWholeRoom).Add<Image>(kLightsLow);
  Picture(BeamPlate(idle, "plate", 628, 72), "asleep", "shelter/world/asleep", Sized(42, 26));
  Object& notice = Panel(idle, "notice", kPill, InRoom(275, 44, 290, 42)).object();
  auto& sign = idle.Add<IdleSign>();
  sign.floor = floor;
  sign.t_reason = Label(notice, "t_reason", Outlined(22, Align::Center, kGold), Inset({16, 0, 16, 0}));
}

void BuildLock(Floor& floor, Object& lock) {
  Panel(lock, "barricade", "shelter/world/barricade", kWholeRoom);
  auto& sign = AddStockSign<PriceSign>(lock, floor);
  sign.button = Panel(lock, "unlock", Tinted("ui/button_", Tint::Green), InRoom(275, 68, 250, 84));
  Object& button = sign.button->object();
  button.Add<IdleMotion>(IdleMotion::Kind::Throb, 0.02F, 1.6F);
  Picture(button, "padlock", "Icon/icon_lock", Left(16, 4, 52, 52));
  Label(button, "label", Outlined(kHeadingSize), Inset({70, 4, 18, 12}))
      .SetText(ApplicationLanguage::Text_btn_desUnlock());

  Object& prices = Panel(lock, "prices", kPill, InRoom(275, 142, 440, 48)).object();
  prices.Add<RowLayout>();
  // The number of price slots is set by the sign. Each starts without an icon or a text, and the
  // row layout spaces them across the pill.
  for (PriceSign::Price& price : sign.prices) {
    const AmountParts amount = Amount(prices, "price", {}, Outlined(23), Sized(136, 40));
    price = {amount.icon, amount.text};
  }
}

}  // namespace

void AddSigns(Floor& floor, Object& art, FloorCate cate) {
  // Each indicator starts inactive, so no state shows until the floor turns one on.
  const auto indicator = [&art](std::string name) -> Object& {
    return art.AddChild(std::move(name)).SetActive(false);
  };
  floor.obj_idle = indicator("obj_idle");
  floor.obj_work = indicator("obj_work");
  floor.obj_harvest = indicator("obj_harvest");
  floor.obj_destroy = indicator("obj_destroy");
  floor.obj_lockState = indicator("obj_lockState");
  // The builders dereference the handles assigned above, so the indicators have to exist first.
  BuildIdle(floor, *floor.obj_idle, cate);
  BuildWork(floor, *floor.obj_work, cate);
  BuildHarvest(floor, *floor.obj_harvest, cate);
  Panel(*floor.obj_destroy, "wreckage", "shelter/world/wreckage", kWholeRoom);
  BuildLock(floor, *floor.obj_lockState);
  AddPlates(floor, art, cate);
}

}  // namespace lw::shelter
