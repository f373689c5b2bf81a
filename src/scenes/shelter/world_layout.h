// How the shelter's flat art stands in its world. The camera looks along -x, so +z runs to the right of the
// screen; y = 0 is the ground on which survivors walk at floor 0.
#pragma once

#include "scenes/kit/place.h"

namespace lw::shelter::layout {

// Canvas units to a unit of the world.
inline constexpr float kZoom = 100;
// The rotation at which an object shows its x-y plane to the camera.
inline constexpr Vec3 kFacingCamera{0, -90, 0};
// Headings, as rotations about y.
inline constexpr Vec3 kHeadingRight{0, 0, 0}, kHeadingLeft{0, 180, 0};

// In canvas units, counted like the drawing of a floor's shell: from its top left corner.
inline constexpr Vec2 kFloorSize{720, 250};
inline constexpr float kWalkingLine = 214;
inline constexpr Vec2 kRoomCorner{150, 34}, kRoomSize{550, 190};

// With its middle at a point of the shell's drawing, or of a room's.
constexpr kit::Place OnFloor(float x, float y, float width = 0, float height = 0) {
  return kit::At(x - kFloorSize.x / 2, kWalkingLine - y, width, height);
}
constexpr kit::Place InRoom(float x, float y, float width = 0, float height = 0) {
  return OnFloor(kRoomCorner.x + x, kRoomCorner.y + y, width, height);
}
inline constexpr kit::Place kWholeRoom = InRoom(kRoomSize.x / 2, kRoomSize.y / 2, kRoomSize.x, kRoomSize.y);

// Sorting orders, all below those of the panels.
enum Order { kScenery = -6, kRooms, kCabins, kSurvivors, kCabinDoors, kMarkers };

// A child on the parent's pivot, within which lengths are canvas units.
inline Object& AddArt(Object& parent) {
  Object& art = parent.AddChild("art");
  art.SetPosition(0, 0);
  art.SetScale(1 / kZoom);
  return art;
}

}  // namespace lw::shelter::layout
