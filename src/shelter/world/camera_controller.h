// Pans the view along the stack of floors, and routes taps to survivors and floors.
#pragma once

#include "core/singleton.h"

namespace lw {
struct Gesture;
}  // namespace lw

namespace lw::shelter {

class CameraController : public Singleton<CameraController> {
 public:
  Handle<Object> ItemOffset;  // Pans.
  Handle<Object> ItemZoom;    // Zooms, along its depth.
  float CameraZoomMin = -6;
  float CameraZoomMax = 2;
  float MoveSpeed = 1;
  float ZoomSpeed = 1;
  Vec2 baseOffset{};  // The lower pan limit at floor 0, and its change with each floor.
  Vec2 clampX{};      // The lower and upper limit of the vertical pan.
  Vec2 clampZ{};      // The same along z, which runs across the screen.

  // Lets the view pan as far as the highest floor reached.
  void ReCalClampY(int floorIndex);
  void MoveCamera(Vec3 delta);
  void ZoomCamera(float delta);
  void Reset();

  static bool IsPointerOverUIObject();
  // The survivor or floor that a tap on this screen point would now go to, if any.
  static Object* TapTargetAt(Vec2 point);

  void On_MySimpleTap(const Gesture& gesture);
  void On_SwipeStart(const Gesture& gesture);
  void On_Swipe(const Gesture& gesture);
  void On_SwipeEnd(const Gesture& /*gesture*/) {}

  // For a scene to connect.
  void On_DragStart(const Gesture& gesture) { On_SwipeStart(gesture); }
  void On_Drag(const Gesture& gesture);
  void On_DragEnd(const Gesture& /*gesture*/) {}
  void On_PinchIn(const Gesture& gesture);
  void On_PinchOut(const Gesture& gesture);
  void On_Pinch(const Gesture& gesture);
  void On_PinchEnd(const Gesture& gesture);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnFrame() override;

  Vec3 m_posTouchBegan{};
};

}  // namespace lw::shelter
