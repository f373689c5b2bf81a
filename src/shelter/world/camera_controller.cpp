/*
 * Turns gestures into camera movement and taps into calls on survivors or floors. A swipe start
 * stores a touch point, and later swipes turn the distance from it into a delta for MoveCamera,
 * which the mouse wheel uses too. MoveCamera shifts ItemOffset within the pan limits, while
 * zooming shifts ItemZoom separately. A tap is resolved by TapTargetAt, which tries survivors
 * before floors.
 */
#include "shelter/world/camera_controller.h"

#include "engine/platform/log.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/gestures.h"
#include "shelter/application_manager.h"
#include "shelter/world/floor.h"
#include "shelter/world/role.h"

namespace lw::shelter {
namespace {

constexpr float kTapReach = 50;
// The length of the swipe that a notch of the wheel stands for.
constexpr float kWheelStep = 110;

// Screen x becomes world z and x stays 0, so a swipe pans without changing depth: (30, 200)
// becomes (0, 200, 30).
Vec3 SwipePoint(Vec2 screen) { return {0, screen.y, screen.x}; }

// While the stack is too short to need panning its lower limit lies above the upper one, which then holds.
float ClampInto(float value, Vec2 range) { return std::min(std::max(value, range.x), range.y); }

// Survivors are drawn in the order of the tree, whatever their depth, so the nearest need not be the one
// seen.
const Role* ForemostRole(const Ray& ray) {
  const Role* foremost = nullptr;
  for (const RaycastHit& hit : RaycastAll(ray, kTapReach, 1U << WholeDefine::LAYER_ROLE)) {
    const Role* role = hit.collider->object().GetInParents<Role>();
    // Colliders without a touchable survivor are passed over, so they do not block one behind
    // them.
    if (!role || !role->IsTouchable()) continue;
    if (!foremost || role->object().SiblingIndex() > foremost->object().SiblingIndex()) foremost = role;
  }
  return foremost;
}

Object* NearestFloor(const Ray& ray) {
  const auto hit = Raycast(ray, kTapReach, 1U << WholeDefine::LAYER_FLOOR);
  return hit ? &hit->collider->object() : nullptr;
}

std::string Describe(Vec3 point) { return fmt::format("({}, {}, {})", point.x, point.y, point.z); }

}  // namespace

void CameraController::OnEnable() {
  Gestures& gestures = Gestures::Current();
  Listen(gestures.SwipeStart, &CameraController::On_SwipeStart);
  Listen(gestures.Swipe, &CameraController::On_Swipe);
  Listen(gestures.SwipeEnd, &CameraController::On_SwipeEnd);
  Listen(gestures.SimpleTap, &CameraController::On_MySimpleTap);
}

void CameraController::OnDisable() { LogDebug("init OnDisable"); }

void CameraController::OnDestroy() {
  LogDebug("init OnDestroy");
  Singleton::OnDestroy();
}

// Wheel input goes through MoveCamera, so MoveSpeed and the limits apply: two notches ask for 220
// along y.
void CameraController::OnFrame() {
  if (const float notches = Input::Current().freeWheel(); notches != 0)
    MoveCamera({0, notches * kWheelStep, 0});
}

void CameraController::ReCalClampY(int floorIndex) {
  // Only the lower limit of y moves. With a baseOffset of {-2, -3}, floor 4 gives -14. The view
  // itself is held to the new limit at the next MoveCamera.
  clampX.x = baseOffset.x + baseOffset.y * static_cast<float>(floorIndex);
}

void CameraController::MoveCamera(Vec3 delta) {
  const Vec3 moved = ItemOffset->position() + delta * MoveSpeed;
  // clampX limits y and clampZ limits z; x is not limited. With y limits of {0, 12}, a y of 5
  // moved by 10 ends at 12.
  ItemOffset->SetPosition(Vec3(moved.x, ClampInto(moved.y, clampX), ClampInto(moved.z, clampZ)));
}

void CameraController::ZoomCamera(float delta) {
  Vec3 position = ItemZoom->position();
  // The position is limited rather than the step, so a large pinch ends exactly at a zoom limit.
  position.z = ClampInto(position.z + ZoomSpeed * delta * kFixedStep, {CameraZoomMin, CameraZoomMax});
  ItemZoom->SetPosition(position);
}

void CameraController::Reset() {
  // The origin is set without regard to the pan limits, which apply again at the next MoveCamera.
  ItemOffset->SetPosition(Vec3());
  ItemZoom->SetPosition(Vec3());
}

bool CameraController::IsPointerOverUIObject() {
  return Input::Current().IsOverUi(Input::Current().pointerPosition());
}

Object* CameraController::TapTargetAt(Vec2 point) {
  const Camera* camera = Camera::Main();
  if (!camera || Hub().IsDialogEnable) return nullptr;
  const Ray ray = camera->ScreenPointToRay(point);
  const Role* role = ForemostRole(ray);
  // A survivor in the Harvest state lets the tap through to the floor. Any other survivor found
  // wins, even if a floor is nearer to the camera.
  if (role && role->localData->roleState != RoleState::Harvest) return &role->object();
  return NearestFloor(ray);
}

void CameraController::On_MySimpleTap(const Gesture& gesture) {
  const Object* target = TapTargetAt(gesture.position);
  if (!target) return;
  if (Role* role = target->Get<Role>()) return role->TouchRole();
  // The target is the object that carries the hit collider, so a collider on the floor layer needs
  // its Floor on that same object.
  target->Get<Floor>()->TouchFloor();
}

void CameraController::On_SwipeStart(const Gesture& gesture) {
  if (gesture.touchCount == 1) m_posTouchBegan = SwipePoint(gesture.position);
}

void CameraController::On_Swipe(const Gesture& gesture) {
  if (gesture.touchCount != 1) return;
  const Vec3 pos = SwipePoint(gesture.position);
  // The stored point advances with each event, so successive deltas do not overlap. A finger going
  // from y 100 to 130 gives -30.
  MoveCamera(std::exchange(m_posTouchBegan, pos) - pos);
}

void CameraController::On_Drag(const Gesture& gesture) {
  if (gesture.touchCount != 1) return;
  const Vec3 pos = SwipePoint(gesture.position);
  MoveCamera(m_posTouchBegan - pos);
  LogDebug("======================m_posTouchBegan:{}, pos:{},dev:{}", Describe(m_posTouchBegan),
           Describe(pos), Describe(m_posTouchBegan - pos));
}

void CameraController::On_PinchIn(const Gesture& gesture) {
  LogDebug("On_PinchIn");
  ZoomCamera(gesture.deltaPinch);
}

void CameraController::On_PinchOut(const Gesture& gesture) {
  LogDebug("On_PinchOut");
  // The sign is opposite to that in On_PinchIn, so an equal deltaPinch moves the depth the other
  // way.
  ZoomCamera(-gesture.deltaPinch);
}

void CameraController::On_Pinch(const Gesture& gesture) {
  LogDebug("On_Pinch");
  ZoomCamera(-gesture.deltaPinch);
}

void CameraController::On_PinchEnd(const Gesture& /*gesture*/) { LogDebug("On_PinchEnd"); }

}  // namespace lw::shelter
