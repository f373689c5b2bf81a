/*
 * Runs a cabin's ride as two chains of tweens. OpenElevator stores the ride and must come first,
 * since CloseElevator uses its end point, travel time and closed door height.
 */
#include "shelter/world/elevator_action.h"

#include <cstdlib>

namespace lw::shelter {
namespace {

constexpr float kFoldTime = 1;
constexpr float kDoorTime = 2;

}  // namespace

void ElevatorAction::OpenElevator(Vec3 begin, Vec3 end, int beginFloorIndex, int targetIndex,
                                  const Callback<Object&>& onOpened, Object& role) {
  roleTrans = role;
  beginPos = begin;
  endPos = end;
  targetFloorIndex = targetIndex;
  object().SetWorldPosition(begin);
  // A ride from floor 1 to floor 5 takes 3 * 4 = 12 seconds at the default speed.
  elevatorTime = elevatorSpeed * static_cast<float>(std::abs(beginFloorIndex - targetIndex));
  roleTime = glm::distance(role.WorldPosition(), begin) * roleSpeed;
  // A cabin is back in its pool before its door has closed, and a half-open door must not pass for a closed
  // one.
  tween::Complete(*doorTrans);
  doorScale = doorTrans->scale().y;

  tween::Scale(object(), 1, kFoldTime).Then(MoveDoor(0)).OnComplete(role, [onOpened, &role] {
    onOpened(role);
  });
}

void ElevatorAction::CloseElevator(const Callback<int, Object&>& onArrived, Object& role) {
  MoveDoor(doorScale)
      .Then(tween::MoveInWorld(object(), endPos, elevatorTime))
      .Then(MoveDoor(0))
      .OnComplete(role, [this, onArrived, &role] {
        MoveDoor(doorScale);
        onArrived(targetFloorIndex, role);
      });
}

// Flattens the depth alone; the uniform scale of 1 in OpenElevator restores it.
Tween ElevatorAction::Fold() { return tween::Scale(object(), Vec3(1, 1, 0), kFoldTime); }

// Keeps the door's width and depth and changes its height alone: 0 is open.
Tween ElevatorAction::MoveDoor(float heightScale) {
  Vec3 scale = doorTrans->scale();
  scale.y = heightScale;
  return tween::Scale(*doorTrans, scale, kDoorTime);
}

}  // namespace lw::shelter
