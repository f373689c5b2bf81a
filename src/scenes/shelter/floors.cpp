/*
 * Builds the templates of a floor and of the elevator's cabin. BuildFloor sizes the object, adds
 * the floor component, draws the shell or the surface station, and then adds the spots where
 * people stand and the signs. Drawing is laid out in art units, which are divided by kZoom
 * wherever the object itself is sized or given colliders.
 */
#include "scenes/shelter/floors.h"

#include "engine/render/collider.h"
#include "scenes/kit/kit.h"
#include "scenes/shelter/floor_signs.h"
#include "scenes/shelter/rooms.h"
#include "scenes/shelter/world_layout.h"
#include "shelter/world/elevator_action.h"
#include "shelter/world/forge_floor.h"

namespace lw::shelter {
namespace {

using namespace kit;
using namespace layout;

constexpr float kShaftMiddle = 82;
constexpr float kStationWidth = 460;
constexpr float kTowerMiddle = 300;
constexpr float kTowerHeight = 270;

// Makes a part of the floor's drawing answer taps.
void AddTapArea(Object& floor, const Place& area) {
  // The collider needs world units, so both size and offset are divided by kZoom. The depth of 0.2
  // is already in world units.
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
  // Survivors stray up to 100 from these. All face outwards, so that nobody hammers at a neighbour.
  for (const float x : {270.0F, 348.0F, 426.0F, 504.0F, 582.0F}) {
    // Spots left of the room's middle face left and the rest face right. The five stand 78 apart
    // and are stored from left to right.
    const bool leftHalf = x < kRoomCorner.x + kRoomSize.x / 2;
    floor.arr_workPos.emplace_back(Spot(art, "workPos", x, leftHalf ? kHeadingLeft : kHeadingRight));
  }
}

void AddStation(Object& floor, Object& art) {
  // OnFloor's y grows downwards, so the middle at 2 - 135 = -133 puts the tower from 268 above the
  // floor's top edge to 2 below it.
  const Place tower = OnFloor(kTowerMiddle, 2 - kTowerHeight / 2, 170, kTowerHeight);
  Panel(art, "tower", "shelter/world/tower", tower);
  Panel(art, "waves", "shelter/world/waves", OnFloor(kTowerMiddle, -244, 130, 80))
      .object()
      .Add<IdleMotion>(IdleMotion::Kind::Throb, 0.12F, 1.2F);
  Panel(art, "station", "shelter/world/station", OnFloor(240, 95, 480, 310));
  Panel(art, "shaft", "shelter/world/shaft", OnFloor(84, 137, 136, 226));
  // The tower rises above the station's box, so it needs a second tap area.
  AddTapArea(floor, OnFloor(kStationWidth / 2, kFloorSize.y / 2, kStationWidth, kFloorSize.y));
  AddTapArea(floor, tower);
}

void AddShell(Floor& floor, Object& art, FloorCate cate) {
  AddRoom(floor, art, cate);
  Panel(art, "shaft", "shelter/world/shaft", OnFloor(84, 125, 136, 250));
  AddTapArea(floor.object(), OnFloor(360, 125, kFloorSize.x, kFloorSize.y));
}

}  // namespace

void BuildFloor(Object& object, FloorCate cate) {
  const bool onSurface = cate == FloorCate::RadioTower;
  const float width = onSurface ? kStationWidth : kFloorSize.x;
  object.layer = WholeDefine::LAYER_FLOOR;
  object.Sized(width / kZoom, kFloorSize.y / kZoom).SetRotation(kFacingCamera);
  // The pivot lies half a full floor from the left edge, which is 0.5 for an ordinary floor and a
  // different share for the narrower station. So the left edges line up when both are placed at
  // the same x. Vertically it sits on the walking line.
  object.SetPivot({kFloorSize.x / 2 / width, 1 - kWalkingLine / kFloorSize.y});
  // The tower stands outside the object's own size, so the surface floor gets a margin of 300 art
  // units instead of 30. With less it could be culled while the tower is still in view.
  object.Add<Cull>((onSurface ? kTowerHeight + 30 : 30) / kZoom);
  // The component must exist before the signs are added, as AddProductIcon casts the weapon
  // factory's floor to ForgeFloor.
  Floor& floor = cate == FloorCate::WeaponFactory ? object.Add<ForgeFloor>() : object.Add<Floor>();

  Object& art = AddArt(object);
  onSurface ? AddStation(object, art) : AddShell(floor, art, cate);
  AddSpots(floor, art);
  AddSigns(floor, art, cate);
}

void BuildCabin(Object& object) {
  // The zero z scale flattens the cabin and everything in it to one plane.
  object.SetScale({1, 1, 0});
  Object& art = AddArt(object);
  art.SetRotation(kFacingCamera);
  art.Add<Canvas>(kCabins);
  Panel(art, "cabin", "shelter/world/cabin", At(0, 79, 120, 190));
  // It rolls up.
  Object& door = Panel(art, "doorTrans", "shelter/world/cabin_door", Sized(104, 144)).object();
  // Pivoted at its top, the door keeps its upper edge at 142 when its height changes. Its own
  // canvas sorts it by kCabinDoors, apart from the cabin.
  door.Pivoted(anchor::kTop).At(0, 142).Add<Canvas>(kCabinDoors);

  auto& cabin = object.Add<ElevatorAction>();
  cabin.doorTrans = door;
  cabin.roleSpeed = 0.6F;
  cabin.elevatorSpeed = 0.8F;
}

}  // namespace lw::shelter
