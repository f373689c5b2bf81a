/*
 * Steers a camera rig by letting gestures set a goal that the fixed step then approaches. Swipes
 * and MoveCameraToPosition write TargetPos within BoundX and BoundZ; Follow eases the root toward
 * it, and TurnBack returns the root to its starting rotation. Pinches act on the camera at once,
 * by its size or its distance from the root. OnCreate has to run first, since it sets the objects,
 * the goal and the bounds that the others read.
 */
#include "shelter/world/camera_moving.h"

#include <cmath>

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/run_state.h"
#include "engine/scene/stage.h"
#include "engine/ui/gestures.h"

namespace lw::shelter {
namespace {

constexpr float kCloseEnough = 0.1F;
constexpr float kFollowRate = 10;
constexpr float kTurnBackRate = 50;  // Degrees a second.
constexpr float kPinchRate = 10;
constexpr float kSmallestSize = 10;
constexpr float kLargestSize = 30;
// The root's reach along x and z at the smallest size, and what each further smallest size adds to it.
constexpr Vec2 kReach{20, 15};
constexpr float kReachGrowth = 5;

struct Rig {
  Handle<CameraMoving> instance;
};

bool StrictlyInside(float value, Vec2 range) { return value > range.x && value < range.y; }

}  // namespace

CameraMoving* CameraMoving::Instance() { return RunState<Rig>().instance.get(); }

void CameraMoving::SetTouchActive(bool active) { Gestures::Current().enabled = active; }

void CameraMoving::OnCreate() {
  RunState<Rig>().instance = this;
  // A camera that is created together with the rig is not enabled yet.
  const Handle<Camera> main = Camera::Main() ? Camera::Main() : Stage::Current().Find<Camera>();
  if (!CameraRoot) CameraRoot = main->object();
  if (!WorldCameraObj) WorldCameraObj = main->object();
  // These lines read both objects, so the defaults above come first. Starting the goal at the
  // root's own position keeps Follow from moving the view before there is input.
  OriginDistance = GetCameraDistance();
  TargetPos = CameraRoot->WorldPosition();
  EulerAngles = CameraRoot->rotation();
  BoundX = BoundaryX;
  BoundZ = BoundaryZ;
  Gestures::Current().SwipeStart.Connect(*this, &CameraMoving::HandleSwipeStart);
  Gestures::Current().Swipe.Connect(*this, &CameraMoving::HandleSwipe);
}

Camera& CameraMoving::WorldCamera() const { return *WorldCameraObj->Get<Camera>(); }

float CameraMoving::GetCameraDistance() const {
  return glm::distance(CameraRoot->WorldPosition(), WorldCameraObj->WorldPosition());
}

void CameraMoving::MoveCameraToPosition(Vec3 position, Callback<> callback) {
  // A goal outside the bounds is pulled to the nearest edge: x 35 with bounds of {-20, 20} becomes
  // 20. The 0 for height is ignored, as SetTargetPOS keeps the old height.
  SetTargetPOS({glm::clamp(position.x, BoundX.x, BoundX.y), 0, glm::clamp(position.z, BoundZ.x, BoundZ.y)});
  updateCamera.push_back(std::move(callback));
}

void CameraMoving::SetTargetPOS(Vec3 position) { TargetPos = {position.x, TargetPos.y, position.z}; }

void CameraMoving::HandleSwipe(const Gesture& gesture) {
  const Affine root = CameraRoot->LocalToWorld();
  // The swipe counts as a share of the screen, scaled by the camera distance, so panning is faster
  // from further away. Half the screen width at distance 20 and MoveSpeed 1 gives a step of 10.
  const Vec2 step = gesture.deltaPosition / kScreenSize * GetCameraDistance() * MoveSpeed;
  // Normalized axes of the root make the pan follow its current turn without being affected by its
  // scale.
  const Vec3 target = root.origin - glm::normalize(root.x) * step.x - glm::normalize(root.z) * step.y;
  // A goal on or beyond a bound of either axis is dropped whole, and the previous goal stays.
  if (StrictlyInside(target.x, BoundX) && StrictlyInside(target.z, BoundZ)) TargetPos = target;
}

void CameraMoving::HandlePinch(const Gesture& gesture) {
  Gestures::Current().twistEnabled = false;
  const Affine eye = WorldCameraObj->LocalToWorld();
  const float step = gesture.deltaPinch * DeltaTime() * kPinchRate / (kScreenSize.x / kScreenSize.y);
  const Vec3 position = eye.origin + glm::normalize(eye.z) * step;
  const float distance = glm::distance(CameraRoot->WorldPosition(), position);
  // Size and position change together or not at all; both distance limits are themselves allowed.
  if (distance >= MinDistance && distance <= MaxDistance) {
    WorldCamera().orthographicSize = distance;
    WorldCameraObj->SetWorldPosition(position);
  }
  On_Pinch(gesture);
}

void CameraMoving::HandlePinchIn() {
  Gestures::Current().twistEnabled = false;
  float& size = WorldCamera().orthographicSize;
  if (size >= kLargestSize) return;
  ++size;
  // The bounds widen with the size: 20 gives a reach of {25, 20}, and 30 gives {30, 25}.
  const Vec2 reach = kReach + (size / kSmallestSize - 1) * kReachGrowth;
  BoundX = {-reach.x, reach.x};
  BoundZ = {-reach.y, reach.y};
}

void CameraMoving::HandlePinchOut() {
  Gestures::Current().twistEnabled = false;
  if (float& size = WorldCamera().orthographicSize; size > kSmallestSize) --size;
}

// Gives back the twist gesture, which the pinch handlers switch off.
void CameraMoving::HandlePinchEnd() { Gestures::Current().twistEnabled = true; }

void CameraMoving::HandleTwist(const Gesture& gesture) {
  Gestures::Current().pinchEnabled = false;
  // The turn does not last, since TurnBack works against it at each fixed step.
  CameraRoot->SetRotation(CameraRoot->rotation() + Vec3(0, gesture.twistAngle, 0));
  On_Twist(gesture);
}

void CameraMoving::OnSimpleTap(const Gesture& gesture) {
  if (gesture.pickedObject) LogError("{}", gesture.pickedObject->name());
}

void CameraMoving::OnFixedStep() {
  Follow();
  TurnBack();
}

void CameraMoving::Follow() {
  const Vec3 position = CameraRoot->WorldPosition();
  // Easing covers a share of the remaining way and would only creep toward the goal, so the last
  // 0.1 is jumped. On_SwipeCamera is not called for that jump.
  if (glm::distance(position, TargetPos) <= kCloseEnough) return CameraRoot->SetWorldPosition(TargetPos);
  CameraRoot->SetWorldPosition(Lerp(position, TargetPos, kFixedStep * kFollowRate));
  On_SwipeCamera();
}

void CameraMoving::TurnBack() {
  Vec3 way = EulerAngles - CameraRoot->rotation();
  // Brings each angle into -180 to 180 for the shorter way round: from 350 back to 0 the
  // difference of -350 becomes 10.
  for (float* degrees : {&way.x, &way.y, &way.z}) *degrees = std::remainder(*degrees, 360.0F);
  const float length = glm::length(way);
  // Stopping here also keeps a length of 0 out of the division below.
  if (length <= kCloseEnough) return;
  // The share is capped at 1 so that the last step does not overshoot. A way of 25 degrees with 1
  // degree allowed per step turns by 1/25 of it.
  CameraRoot->SetRotation(CameraRoot->rotation() + way * std::min(1.0F, kFixedStep * kTurnBackRate / length));
}

}  // namespace lw::shelter
