#include "scenes/shelter/floors.h"

#include "engine/render/collider.h"
#include "scenes/kit/kit.h"
#include "scenes/shelter/rooms.h"
#include "scenes/shelter/world_layout.h"
#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/world/elevator_action.h"
#include "shelter/world/floor_signs.h"
#include "shelter/world/forge_floor.h"
#include "shelter/world/marker_effects.h"

namespace lw::shelter {
namespace {

using namespace kit;
using namespace layout;
using namespace theme;

constexpr float kShaftMiddle = 82;
constexpr float kBeamMiddle = 17;
constexpr float kStationWidth = 460;
constexpr float kTowerMiddle = 300;
constexpr float kTowerHeight = 270;
constexpr Color kLightsLow = Color::Hex(0x120C24, 0.3F);

// Makes a part of the floor's drawing answer taps.
void AddTapArea(Object& floor, const Place& area) {
  floor.Add<BoxCollider>(Vec3(area.size / kZoom, 0.2F), Vec3(area.offset / kZoom, 0));
}

Object& Spot(Object& art, std::string name, float x, Vec3 heading) {
  Object& spot = Box(art, std::move(name), OnFloor(x, kWalkingLine));
  spot.SetRotation(heading);
  return spot;
}

void AddSpots(Floor& floor, Object& art) {
  floor.elevatorTrans = Spot(art, "elevatorTrans", kShaftMiddle, kHeadingRight);
  floor.inFloorPos = Spot(art, "inFloorPos", 200, kHeadingRight);
  // Survivors stray up to 100 from these.
  for (const float x : {285.0F, 355.0F, 425.0F, 495.0F, 565.0F}) {
    const bool even = floor.arr_workPos.size() % 2 == 0;
    floor.arr_workPos.emplace_back(Spot(art, "workPos", x, even ? kHeadingRight : kHeadingLeft));
  }
}

void AddStation(Object& floor, Object& art) {
  const Place tower = OnFloor(kTowerMiddle, 2 - kTowerHeight / 2, 170, kTowerHeight);
  Panel(art, "tower", "shelter/world/tower", tower);
  Panel(art, "waves", "shelter/world/waves", OnFloor(kTowerMiddle, -244, 130, 80))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Throb, 0.12F, 1.2F);
  Panel(art, "station", "shelter/world/station", OnFloor(240, 95, 480, 310));
  Panel(art, "shaft", "shelter/world/shaft", OnFloor(84, 137, 136, 226));
  AddTapArea(floor, OnFloor(kStationWidth / 2, kFloorSize.y / 2, kStationWidth, kFloorSize.y));
  AddTapArea(floor, tower);
}

void AddShell(Object& floor, Object& art, FloorCate cate) {
  AddRoom(art, cate);
  Panel(art, "shell", "shelter/world/shell", OnFloor(360, 125, 720, 254));
  Panel(art, "shaft", "shelter/world/shaft", OnFloor(84, 125, 136, 250));
  AddTapArea(floor, OnFloor(360, 125, kFloorSize.x, kFloorSize.y));
}

Object& BeamPlate(Object& parent, std::string name, float left, float width) {
  return Panel(parent, std::move(name), "shelter/world/plate",
               OnFloor(left + width / 2, kBeamMiddle, width, 30))
      .object();
}

void AddSigns(Floor& floor, Object& art, FloorCate cate) {
  Object& number = Panel(art, "number", "shelter/world/number", OnFloor(178, kBeamMiddle, 60, 36)).object();
  floor.t_floor = Label(number, "t_floor", Ink(kSmallSize), Inset({6, 0, 6, 0}));
  Label(BeamPlate(art, "name", 212, 196), "t_name", Outlined(kSmallSize), Inset({10, 0, 10, 0}))
      .SetText(Hub().GetFloorName(cate));
  Object& level = BeamPlate(art, "level", 412, 92).SetActive(IsProductionFloor(cate));
  floor.t_level = Label(level, "t_level", Outlined(kSmallSize, Align::Center, kGold), Inset({8, 0, 8, 0}));
}

Object& Marker(Object& parent, std::string_view picture, const Place& place) {
  Object& marker = Panel(parent, "marker", picture, place).object();
  marker.Add<Canvas>(kMarkers);
  marker.Add<IdleMotion>(IdleMotion::Kind::Bob, 5, 1.1F);
  return marker;
}

// Of what the floor makes.
void AddProductIcon(Floor& floor, Object& parent, FloorCate cate, const Place& place) {
  Image& icon = Picture(parent, "product", {}, place);
  if (cate == FloorCate::WeaponFactory) icon.object().Add<ForgeJobIcon>(static_cast<ForgeFloor&>(floor));
  if (IsProductionFloor(cate)) icon.SetSprite(Hub().GetResIcon(Hub().GetFloorData(cate)->productCate));
}

void BuildWork(Floor& floor, Object& work, FloorCate cate) {
  AddSignsOfWork(work, cate);
  auto& countdown = work.Add<FloorCountdown>();
  countdown.floor = floor;
  countdown.img_progress = ProgressBar(work, "img_progress", Tint::Green, OnFloor(622, kBeamMiddle, 156, 28));
  countdown.t_time = Label(work, "t_time", Outlined(kSmallSize), OnFloor(626, kBeamMiddle, 120, 28));
  AddProductIcon(floor, work, cate, OnFloor(540, kBeamMiddle, 40, 40));
}

void BuildHarvest(Floor& floor, Object& harvest, FloorCate cate) {
  Object& marker = Marker(harvest, "shelter/world/harvest_marker", InRoom(490, 52, 96, 108));
  AddProductIcon(floor, marker, cate, At(0, 6, 56, 56));
  auto& pulse = marker.Add<HarvestEffect>();
  pulse.mTrans = marker;
  pulse.curEase = Ease::InOutSine;
  floor.trans_effectBegin = marker;
}

void BuildIdle(Object& idle, FloorCate cate) {
  if (cate == FloorCate::RadioTower) {
    Object& marker = Marker(idle, "shelter/world/notice_marker", InRoom(226, 50, 80, 90));
    Picture(marker, "recruit", "shelter/world/recruit", At(0, 6, 46, 46));
    idle.Add<RecruitSign>(marker);
  } else if (Hub().GetFloorData(cate)) {
    Box(idle, "lightsLow", kWholeRoom).Add<Image>(kLightsLow);
    Picture(BeamPlate(idle, "plate", 628, 72), "asleep", "shelter/world/asleep", Sized(42, 26));
  }
}

void BuildLock(Object& lock) {
  Panel(lock, "barricade", "shelter/world/barricade", kWholeRoom);
  Object& button =
      Panel(lock, "unlock", Tinted("ui/button_", Tint::Green), InRoom(275, 92, 250, 84)).object();
  button.Add<IdleMotion>(IdleMotion::Kind::Throb, 0.02F, 1.6F);
  Picture(button, "padlock", "Icon/icon_lock", Left(16, 4, 52, 52));
  Label(button, "label", Outlined(kHeadingSize), Inset({70, 4, 18, 12}))
      .SetText(ApplicationLanguage::Text_btn_desUnlock());
}

void AddIndicators(Floor& floor, Object& art, FloorCate cate) {
  const auto indicator = [&art](std::string name) -> Object& {
    return art.AddChild(std::move(name)).SetActive(false);
  };
  floor.obj_idle = indicator("obj_idle");
  floor.obj_work = indicator("obj_work");
  floor.obj_harvest = indicator("obj_harvest");
  floor.obj_destroy = indicator("obj_destroy");
  floor.obj_lockState = indicator("obj_lockState");
  BuildIdle(*floor.obj_idle, cate);
  BuildWork(floor, *floor.obj_work, cate);
  BuildHarvest(floor, *floor.obj_harvest, cate);
  Panel(*floor.obj_destroy, "wreckage", "shelter/world/wreckage", kWholeRoom);
  BuildLock(*floor.obj_lockState);
}

}  // namespace

void BuildFloor(Object& object, FloorCate cate) {
  const bool onSurface = cate == FloorCate::RadioTower;
  const float width = onSurface ? kStationWidth : kFloorSize.x;
  object.layer = WholeDefine::LAYER_FLOOR;
  object.Sized(width / kZoom, kFloorSize.y / kZoom).SetRotation(kFacingCamera);
  object.SetPivot({kFloorSize.x / 2 / width, 1 - kWalkingLine / kFloorSize.y});
  object.Add<Cull>((onSurface ? kTowerHeight + 30 : 30) / kZoom);
  Floor& floor = cate == FloorCate::WeaponFactory ? object.Add<ForgeFloor>() : object.Add<Floor>();

  Object& art = AddArt(object);
  onSurface ? AddStation(object, art) : AddShell(object, art, cate);
  AddSpots(floor, art);
  AddSigns(floor, art, cate);
  AddIndicators(floor, art, cate);
}

void BuildCabin(Object& object) {
  object.SetScale({1, 1, 0});
  Object& art = AddArt(object);
  art.SetRotation(kFacingCamera);
  art.Add<Canvas>(kCabins);
  Panel(art, "cabin", "shelter/world/cabin", At(0, 79, 120, 190));
  // It rolls up.
  Object& door = Panel(art, "doorTrans", "shelter/world/cabin_door", Sized(104, 144)).object();
  door.Pivoted(anchor::kTop).At(0, 142).Add<Canvas>(kCabinDoors);

  auto& cabin = object.Add<ElevatorAction>();
  cabin.doorTrans = door;
  cabin.roleSpeed = 0.6F;
  cabin.elevatorSpeed = 1.5F;
}

}  // namespace lw::shelter
