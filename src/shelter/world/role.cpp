/*
 * Ties a survivor's saved state to its state machine, its collider and its glow. SetState writes
 * the state into the record and, if asked, hands it to the behavior, while taps read it back from
 * the record to decide what opens. Both localData and mRoleBehavior must therefore be set before
 * states change.
 */
#include "shelter/world/role.h"

#include "engine/anim/animator.h"
#include "engine/render/collider.h"
#include "engine/render/material.h"
#include "shelter/world/camera_controller.h"
#include "shelter/world/panel_calls.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_behavior.h"
#include "shelter/world/role_manager.h"
#include "shelter/world/role_motion.h"

namespace lw::shelter {
namespace {

constexpr float kExpInterval = 1;
constexpr float kFirstCure = 10;
constexpr float kCureInterval = 30;

bool IgnoresTaps(RoleState state) {
  return state == RoleState::InElevator || state == RoleState::Die || state == RoleState::ExploreDie ||
         state == RoleState::BunkerDie;
}

}  // namespace

void Role::OnCreate() {
  roleAnim = object().Get<RoleAnimation>();
  arrowController = object().Get<RoleArrowController>();
  arrowController->SetArrow(false);
}

void Role::OnFirstUpdate() {
  expTimer_ = Every(kExpInterval, kExpInterval, [this] { AddExpInterval(); });
  // The first cure comes after 10 and the next ones 30 apart, so at 10, 40 and 70.
  Every(kFirstCure, kCureInterval, [this] { SelfCure(); });
}

void Role::SetState(RoleState state, bool needChangeBehavior) {
  localData->roleState = state;
  // Without this call only the record changes: the behavior keeps its own ps and goes on feeding
  // that to the machine.
  if (needChangeBehavior) mRoleBehavior->SetState(state);
}

// For a record that already says Wait: only the machine has to catch up.
void Role::BeginWaitAction() { mRoleBehavior->SetState(RoleState::Wait); }

void Role::SetWorkPos(int index, Object& posTrans, RoleState state, bool immd) {
  posIndex = index;
  workPos = posTrans;
  if (immd) mRoleBehavior->motion->PlaceAt(posTrans);
  // A survivor placed at once only has the state recorded; otherwise the machine receives it too.
  SetState(state, !immd);
}

void Role::SetTouchable(bool touchable) { object().Get<BoxCollider>()->SetEnabled(touchable); }

bool Role::IsTouchable() const { return object().Get<BoxCollider>()->enabled(); }

void Role::TouchRole() {
  if (IgnoresTaps(localData->roleState)) return;
  if (localData->roleState == RoleState::Wait) {
    OpenFloorChoice(roleID);
  } else if (localData->needUpgradeLv) {
    // Returns before the selection, so a tap that levels up leaves the glow where it was. A
    // waiting survivor never gets here, as the choice of a floor comes first.
    return UpgradeLv();
  } else {
    OpenRolePanel(localData);
  }
  RoleManager::Instance()->SelectRole(&object());
}

bool Role::ReachedByTapAt(Vec2 point) const {
  return !IgnoresTaps(localData->roleState) && CameraController::TapTargetAt(point) == &object();
}

void Role::ActiveEffect(bool on) {
  Material& material = object().GetInChildren<Skeleton>()->material();
  // The two keywords are switched as a pair, so that exactly one of them is on.
  material.EnableKeyword(on ? Material::kGlowOn : Material::kGlowOff);
  material.DisableKeyword(on ? Material::kGlowOff : Material::kGlowOn);
  const Color glow = localData->roleState == RoleState::Die ? selectDieColor : selectColor;
  material.SetColor(Material::kOutlineColor, on ? glow : Color{0, 0, 0});
  if (on) material.SetColor(Material::kGlowColor, glow);
}

Routine Role::JumpForJoy() {
  const Handle<Animator> animator = roleAnim->animator;
  // An animator that has not entered a state yet gets one frame to do so; if it is still without
  // one, the resting state is what the survivor returns to.
  if (animator->state().empty()) co_await NextFrame();
  const std::string before(animator->state().empty() ? RoleAnimation::kRestingState : animator->state());
  roleAnim->PlayAnimation(RoleAnimation::ANIM_JUMP);
  co_await Seconds(roleAnim->GetClipLength(RoleAnimation::kJumpState));
  // If something else was started during the jump, that animation is left to play.
  if (animator->state() == RoleAnimation::kJumpState) animator->Play(before);
}

}  // namespace lw::shelter
