// How the floor manager takes a survivor from one floor to another.
#include <cmath>

#include "shelter/application_manager.h"
#include "shelter/framework/pool_manager.h"
#include "shelter/world/elevator_action.h"
#include "shelter/world/floor.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_behavior.h"
#include "shelter/world/role_manager.h"
#include "shelter/world/role_motion.h"

namespace lw::shelter {
namespace {

// In world units of height: a gap of 0.3 leaves the survivor in place, one of 4 moves it.
constexpr float kSameLevel = 0.5F;

// A displaced survivor still stands on its old floor, but boards at floor 0; it must not walk there through
// the rock.
void BringToLevel(Role& role, const Object& landing) {
  if (std::abs(role.object().WorldPosition().y - landing.WorldPosition().y) < kSameLevel) return;
  role.workPos = nullptr;
  role.mRoleBehavior->motion->PlaceAt(landing);
  role.roleAnim->PlayAnimation(RoleAnimation::ANIM_IDLEA);
}

}  // namespace

// The map entry lasts from GotoFloor until the cabin has folded. The walk to the landing can take
// longer, and then the survivor's own InElevator state still answers yes.
bool FloorManager::IsRiding(ObjectID id) const {
  const auto role = Hub().s_roleData.GetRole(id);
  return dic_elevator.contains(id) || (role && role->roleState == RoleState::InElevator);
}

ErrDefine FloorManager::JudgeRoleCanLeave(ObjectID a, ObjectID b) const {
  return IsRiding(a) || IsRiding(b) ? ErrDefine::Err_RoleStateInElevator : ErrDefine::NONE;
}

ErrDefine FloorManager::JudgeGotoFloor(int floorIndex, ObjectID id, int leaving) const {
  if (IsRiding(id) || !RoleManager::Instance()->GetRole(id)) return ErrDefine::Err_Unknow;
  const S_FloorData& floor = *Hub().shelterData.l_floorData.at(floorIndex);
  const FloorData* data = Hub().GetFloorData(floor.mCate);
  // Floor 0 takes survivors even while locked.
  if (!data || (floor.state == FloorState::Locked && floorIndex != 0)) {
    return ErrDefine::Err_FloorCanNotAssignmentPeople;
  }
  // The record already counts those on their way. With a capacity of 3, three listed and one
  // leaving, 3 - 1 >= 3 is false, so there is room.
  const bool full = std::ssize(floor.l_role) - leaving >= data->PersonCapacity(floor.Level);
  return full ? ErrDefine::Err_PersonFull : ErrDefine::NONE;
}

ErrDefine FloorManager::LeaveFloor(ObjectID id, int floorIndex) {
  // Removal comes first, so that the recomputation works without this survivor's bonus and an
  // empty floor can fall idle.
  FloorAt(floorIndex).RemoveRole(id);
  FloorAt(floorIndex).RefreshFloorData();
  const auto role = Hub().s_roleData.GetRole(id);
  // A survivor already assigned to another floor keeps that assignment.
  if (role && role->indexRoleInFloor == floorIndex) role->indexRoleInFloor = S_RoleDataNode::kNoFloor;
  return ErrDefine::NONE;
}

ErrDefine FloorManager::GotoFloor(int fromFloor, int floorIndex, ObjectID id) {
  // This check and the one for a cabin come before any change to the records, so a refused call
  // leaves the survivor as it was.
  if (const ErrDefine refusal = JudgeGotoFloor(floorIndex, id); refusal != ErrDefine::NONE) return refusal;
  Object* cabinObject = PoolExtension::GetPool(PoolId::Elevator, true);
  if (!cabinObject) return ErrDefine::Err_Unknow;

  // These hold the latest transfer alone; a cabin keeps its own target, so rides can overlap.
  orignalFloor = std::max(fromFloor, 0);
  targetFloor = floorIndex;
  Role& role = *RoleManager::Instance()->GetRole(id)->Get<Role>();
  // Takes the place at the target now, so that it counts as filled during the ride.
  FloorAt(floorIndex).nodeData->ArrangeRole(id);
  role.localData->finalState = RoleState::Idle;
  role.GotoFloor(floorIndex);
  role.SetTouchable(false);
  BringToLevel(role, *FloorAt(orignalFloor).inFloorPos);

  cabinObject->SetParent(object());
  ElevatorAction& cabin = *cabinObject->Get<ElevatorAction>();
  // Entered before the cabin starts, because OpenElevatorComplete gives up without this entry.
  dic_elevator[id] = cabin;
  cabin.OpenElevator(l_elevatorPos.at(orignalFloor), l_elevatorPos.at(floorIndex), orignalFloor, floorIndex,
                     {*this, &FloorManager::OpenElevatorComplete}, role.object());
  return ErrDefine::NONE;
}

void FloorManager::OpenElevatorComplete(Object& role) {
  Role& rider = *role.Get<Role>();
  rider.roleAnim->PlayAnimation(RoleAnimation::ANIM_RUN);
  rider.SetState(RoleState::InElevator, false);
  const auto cabin = dic_elevator.find(rider.roleID);
  if (cabin == dic_elevator.end()) return;
  RoleManager::Instance()->RefreshWaitRolePos();
  rider.mRoleBehavior->SetState(RoleState::InElevator, {Handle<Object>(role), cabin->second});
}

void FloorManager::OutElevator(int floorIndex, Object& role) {
  const ObjectID id = role.Get<Role>()->roleID;
  ElevatorAction& cabin = *dic_elevator.at(id);
  // Moved under the role manager before the fold, whose scaling would otherwise reach a rider
  // attached to the cabin.
  role.Get<RoleMotion>()->ChangeParent(RoleManager::Instance()->object());
  cabin.Fold().OnComplete(*this, [this, id, &cabin] {
    dic_elevator.erase(id);
    PoolExtension::SetPool(PoolId::Elevator, cabin.object());
  });
  WalkOut(FloorAt(floorIndex), role, cabin.roleSpeed);
}

void FloorManager::WalkOut(Floor& floor, Object& role, float roleSpeed) {
  Role& rider = *role.Get<Role>();
  RoleMotion& motion = *role.Get<RoleMotion>();
  const Vec3 landing = floor.inFloorPos->WorldPosition();
  // At 1.5 seconds a unit, 4 units take 6 seconds, and the turn towards the landing takes the
  // first 3.
  const float seconds = motion.DistanceTo(landing) * roleSpeed;
  rider.roleAnim->PlayAnimation(RoleAnimation::ANIM_RUN);
  motion.LookAt(landing, seconds / 2);
  motion.MoveTo(landing, seconds).OnComplete(floor, [&floor, &rider, &motion, seconds] {
    motion.TurnLike(*floor.inFloorPos, seconds);
    // Only now does the floor count the survivor as present, which lets its countdown run.
    floor.SetRole(rider.roleID, rider.object(), false);
    rider.SetTouchable(true);
  });
}

}  // namespace lw::shelter
