/*
 * Decides what a survivor does from entering a state to leaving it. The varying states work in a
 * loop: a flag makes OnStay start one variation, and the end of its tween sets the flag for the
 * next. Idle and Work first run to the work position and enter that loop on arrival, while Harvest
 * enters it at once. Waiting and boarding are single runs whose completion carries the next step.
 * Leaving a state stops the motion, and a varying state also kills its current variation.
 */
#include "shelter/world/role_states.h"

#include "engine/anim/animator.h"
#include "engine/platform/random.h"
#include "shelter/world/elevator_action.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_manager.h"
#include "shelter/world/role_motion.h"

namespace lw::shelter {
namespace {

using enum RoleAnimation::Code;

constexpr float kSettleTurnTime = 0.3F;
constexpr float kWorkWalkTime = 2;
constexpr float kArrivalRunTime = 6;
constexpr float kArrivalTurnTime = 1;

// From 0 to one less than `sides`.
int Roll(int sides) { return CosmeticRandom().Int(0, sides); }
// Five of the ten rolls are negative, so both directions are equally likely.
float EitherWay(float distance) { return Roll(10) < 5 ? -distance : distance; }

}  // namespace

void RoleStateBase::OnExit(const StateArgs& /*args*/) { owner.motion->Stop(); }

void RoleStateBase::Play(int code) { owner.roleAnimation->PlayAnimation(code); }

// The flag is cleared as it is read, so one request starts one variation. `changeTime`, 2 or 3
// seconds, must be set before Vary, which passes it on to its pauses and walks.
void VaryingState::OnStay(const StateArgs& /*args*/) {
  if (!std::exchange(changeAnimation, false)) return;
  changeTime = static_cast<float>(2 + Roll(2));
  variation_ = Vary().OnComplete(owner, [this] { changeAnimation = true; });
}

void VaryingState::OnExit(const StateArgs& args) {
  RoleStateBase::OnExit(args);
  variation_.Kill();
  // A flag left over would start a variation during the next run to the work position.
  changeAnimation = false;
}

void VaryingState::RunToWorkPosition() {
  if (!owner.mRole->workPos) {
    BeginVariations();
    return Play(ANIM_IDLEA);
  }
  const Object& place = *owner.mRole->workPos;
  // The time grows with the distance, which keeps the speed constant: 10 units take 3.5 seconds.
  const float seconds = owner.motion->DistanceTo(place.WorldPosition()) * kRunPace;
  Play(ANIM_RUN);
  owner.motion->LookAt(place.WorldPosition(), seconds);
  owner.motion->MoveTo(place.WorldPosition(), seconds).OnComplete(place, [this, &place] {
    owner.motion->TurnLike(place, kSettleTurnTime);
    // Idle and Work share this run, so the state decides on arrival which animation follows.
    const RoleState state = owner.mRole->localData->roleState;
    if (state == RoleState::Idle) Play(ANIM_IDLEA);
    if (state == RoleState::Work) Play(ANIM_WORKER_HAMMER);
    BeginVariations();
  });
}

// The value goes from 0 to 0 and does nothing; only its duration counts, so that standing still
// ends with a tween as a walk does.
Tween VaryingState::Pause() {
  return tween::Value(owner, 0, 0, changeTime, [](float /*value*/) {});
}

// Needs a work position, which the callers check first. The x offset is 0 to 0.8 in steps of 0.2,
// either way.
Vec3 VaryingState::PointNearWorkPosition() const {
  const float deep = EitherWay(static_cast<float>(Roll(5)) / 5);
  const float across = EitherWay(CosmeticRandom().Value());
  return owner.mRole->workPos->WorldPosition() + Vec3(deep, 0, across);
}

Tween RS_Idle::Vary() {
  // Three rolls in ten stand still, and the second roll picks the pose; the others walk.
  if (Roll(10) <= 2) {
    const int pose = Roll(10);
    Play(pose < 3 ? ANIM_IDLEA : pose < 6 ? ANIM_IDLEB : ANIM_IDLEC);
    return Pause();
  }
  if (!owner.mRole->workPos) return Pause();
  const Vec3 target = PointNearWorkPosition();
  Play(ANIM_WALK);
  owner.motion->LookAt(target, changeTime / 2);
  return owner.motion->MoveTo(target, changeTime);
}

// Ten rolls in fifteen hammer, split evenly between the two animations. Without a work position
// the walking rolls hammer as well.
Tween RS_Work::Vary() {
  const int roll = Roll(15);
  if (roll < 10 || !owner.mRole->workPos) {
    Play(roll < 5 ? ANIM_WORKER_HAMMER : ANIM_WORKER_HAMMER2);
    return Pause();
  }
  const Vec3 target = PointNearWorkPosition();
  Play(ANIM_WALK);
  owner.motion->MoveTo(target, kWorkWalkTime);
  // Turn and walk last equally long, so either tween could mark the end of the variation.
  return owner.motion->LookAt(target, kWorkWalkTime);
}

// Each offset is -1, 0 or 1, which makes nine possible points.
Vec3 RS_Work::GetTargetPos() const {
  return {focusPosition.x + static_cast<float>(Roll(3) - 1), owner.object().WorldPosition().y,
          focusPosition.z + static_cast<float>(Roll(3) - 1)};
}

Tween RS_Harvest::Vary() {
  Play(Roll(10) > 4 ? ANIM_VICTORY : ANIM_JUMP);
  return Pause();
}

void RS_Wait::OnEnter(const StateArgs& /*args*/) {
  const RoleManager& roles = *RoleManager::Instance();
  owner.motion->PlaceAt(*roles.waitBeginTrans);
  Play(ANIM_RUN);
  owner.motion->MoveTo(roles.curDoorPos, kArrivalRunTime).OnComplete(owner, [this] {
    Play(Roll(10) > 4 ? ANIM_IDLEB : ANIM_IDLEA);
  });
  owner.motion->LookAt(roles.doorTrans->WorldPosition(), kArrivalTurnTime);
}

// Expects the rider first and the cabin second, as exactly these handle types; any_cast throws on
// another type.
void RS_InElevator::OnEnter(const StateArgs& args) {
  Object& rider = *std::any_cast<Handle<Object>>(args.at(0));
  ElevatorAction& cabin = *std::any_cast<Handle<ElevatorAction>>(args.at(1));
  const Vec3 stop = cabin.object().WorldPosition();
  owner.motion->LookAt(stop, cabin.roleTime / 2);
  owner.motion->MoveTo(stop + FloorManager::Instance()->elevatorOffsetPos, cabin.roleTime)
      .OnComplete(cabin, [this, &rider, &cabin] {
        // The survivor must hang on the cabin before it is sent off, or it would not travel with
        // it.
        owner.motion->ChangeParent(cabin.object());
        Play(ANIM_IDLEB);
        cabin.CloseElevator({*FloorManager::Instance(), &FloorManager::OutElevator}, rider);
      });
}

void StillState::OnEnter(const StateArgs& /*args*/) { owner.animator->Play(RoleAnimation::kRestingState); }

}  // namespace lw::shelter
