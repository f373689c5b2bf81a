// A free camera rig over a ground plane: swipes move its root, pinches zoom and twists turn it.
#pragma once

#include "engine/scene/component.h"

namespace lw {
class Camera;
struct Gesture;
}  // namespace lw

namespace lw::shelter {

class CameraMoving : public Component {
 public:
  static CameraMoving* Instance();
  static void SetTouchActive(bool active);

  // Both are the main camera's object unless set.
  Handle<Object> CameraRoot;
  Handle<Object> WorldCameraObj;
  float MinDistance = 20;
  float MaxDistance = 110;
  // The ranges of the root at creation, as minimum and maximum.
  Vec2 BoundaryX{};
  Vec2 BoundaryZ{};
  float MoveSpeed = 10;

  float OriginDistance = 0;
  Vec2 BoundX{};
  Vec2 BoundZ{};
  Vec3 TargetPos{};    // Where the root is heading.
  Vec3 EulerAngles{};  // The rotation to which the root returns.

  Event<const Gesture&> On_SwipeStart, On_Swipe, On_Pinch, On_Twist, On_SimpleTap, On_TouchUp;
  Event<const Gesture&> On_LongTapStart, On_LongTap, On_LongTapEnd;
  Event<> On_SwipeCamera;
  std::vector<Callback<>> CheckCameraCanDrag, updateCamera;

  Camera& WorldCamera() const;
  Camera& CurCamera() const { return WorldCamera(); }
  float GetCameraDistance() const;
  void MoveCameraToPosition(Vec3 position, Callback<> callback);
  void SetTargetPOS(Vec3 position);

  // The rig subscribes the first two itself; the others are for a scene to connect.
  void HandleSwipeStart(const Gesture& gesture) { On_SwipeStart(gesture); }
  void HandleSwipe(const Gesture& gesture);
  void HandleDragStart(const Gesture& gesture) { On_SwipeStart(gesture); }
  void HandleDrag(const Gesture& gesture) { HandleSwipe(gesture); }
  void HandlePinch(const Gesture& gesture);
  void HandlePinchIn();
  void HandlePinchOut();
  void HandlePinchEnd();
  void HandleTwist(const Gesture& gesture);
  void HandleTwistEnd() {}
  void HandleSimpleTap(const Gesture& gesture) { On_SimpleTap(gesture); }
  void HandleTouchUp(const Gesture& gesture) { On_TouchUp(gesture); }
  void OnSimpleTap(const Gesture& gesture);

 protected:
  void OnCreate() override;

 private:
  void OnFixedStep() override;
  void Follow();
  void TurnBack();
};

}  // namespace lw::shelter
