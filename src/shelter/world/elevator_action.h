// An elevator cabin. It unfolds at one floor, carries one survivor to another, and folds away there.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace lw::shelter {

class ElevatorAction : public Component {
 public:
  Handle<Object> doorTrans;
  float roleSpeed = 1.5F;   // Seconds of walking for a unit of distance.
  float elevatorSpeed = 3;  // Seconds of travel for a floor.

  // Of the current ride.
  float elevatorTime = 3;
  float roleTime = 3;
  float doorScale = 1;  // The height scale of the closed door.
  Vec3 beginPos{};
  Vec3 endPos{};
  int targetFloorIndex = 0;
  Handle<Object> roleTrans;

  // Unfolds at `begin` and opens the door.
  void OpenElevator(Vec3 begin, Vec3 end, int beginFloorIndex, int targetIndex,
                    const Callback<Object&>& onOpened, Object& role);
  // Closes the door, travels, and opens it at the target floor.
  void CloseElevator(const Callback<int, Object&>& onArrived, Object& role);
  Tween Fold();

 private:
  Tween MoveDoor(float heightScale);
};

}  // namespace lw::shelter
