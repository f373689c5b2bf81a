/*
 * Creates the survivors and keeps them in dic_role, which lookups, the queue at the door and
 * recalculation all use. Loading and recruiting share Spawn, which has the store house accept the
 * id before a model is built. RefreshWaitRolePos assigns the places of the queue from scratch, so
 * it has to run again whenever someone joins. RefreshRoleData only fills a list, which OnFrame
 * works off.
 */
#include "shelter/world/role_manager.h"

#include <fmt/format.h>

#include <numeric>

#include "engine/platform/random.h"
#include "shelter/application_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/store/store_house.h"
#include "shelter/world/role.h"
#include "shelter/world/role_animation.h"
#include "shelter/world/role_behavior.h"
#include "shelter/world/role_motion.h"

namespace lw::shelter {
namespace {

constexpr float kRadioCoolDown = 120;
constexpr float kWeightSteps = 1000;

void SpendRecruitment(S_RadioTower& radio) {
  --radio.freeCount;
  radio.isFree = false;
  // A cool-down that is already running is not restarted: 45 left stays 45, while 0 becomes 120.
  if (radio.CDTime <= 0) radio.CDTime = kRadioCoolDown;
}

void RunToQueuePlace(Role& role, Vec3 place, const Object& door) {
  RoleMotion& motion = *role.mRoleBehavior->motion;
  role.roleAnim->PlayAnimation(RoleAnimation::ANIM_RUN);
  // The duration grows with the distance, so near and far places are reached at the same average
  // speed. The callback holds references to the role, its motion and the door, which must all
  // outlive the run.
  motion.MoveTo(place, motion.DistanceTo(place) * kRunPace).OnComplete(role, [&role, &motion, &door] {
    motion.TurnLike(door, 0);
    const bool looksAbout = CosmeticRandom().Int(0, 10) <= 5;
    role.roleAnim->PlayAnimation(looksAbout ? RoleAnimation::ANIM_IDLEB : RoleAnimation::ANIM_IDLEA);
  });
}

bool NeedsFloor(RoleState state) {
  return state == RoleState::Idle || state == RoleState::Work || state == RoleState::Harvest ||
         state == RoleState::InElevator;
}

}  // namespace

void RoleManager::OnCreate() {
  Singleton::OnCreate();
  curDoorPos = doorTrans->WorldPosition();
}

// The store house gives a private id to an id that has none.
Role* RoleManager::Spawn(ObjectID id) {
  const RoleData::RoleDataNode* node = Hub().roleData.GetRole(id.oID);
  EntityPtr entity;
  // The template is looked up first, so an unknown one never reaches the store house.
  if (!node || StoreHouse::Instance().AddObj(id, entity, 1) != ErrDefine::NONE) return nullptr;
  // From here on the id is the stored one, which the object's name, the role and the map key must
  // share.
  id = entity->id;

  const auto build = [this, node](Object& model) {
    // The model comes first and Role last, because RoleAnimation looks for the animator and Role
    // for the animation and the arrow.
    buildModel(model, node->roleModel);
    model.Add<RoleAnimation>();
    model.Add<RoleBehavior>();
    model.Add<Role>();
  };
  Object& model = object().Instantiate(build, fmt::format("{}_{}", id.oID, id.pID));
  Role* role = model.Get<Role>();
  role->Init(id, *node, *model.Get<RoleBehavior>());
  dic_role[id] = model;
  return role;
}

Object* RoleManager::CreateRole(ObjectID id, std::shared_ptr<S_RoleDataNode> dataNode) {
  Role* role = Spawn(id);
  if (!role) return nullptr;
  role->LoadData(std::move(dataNode));
  if (role->localData->roleState == RoleState::Wait) {
    role->BeginWaitAction();
    RefreshWaitRolePos();
  }
  return &role->object();
}

Object* RoleManager::CreateRandomRole() {
  // Spent before the draw, so the cool-down also runs when null is returned.
  SpendRecruitment(Hub().s_radioData);
  const RoleData::RoleDataNode* node = RandomRole();
  if (!node) return nullptr;
  // Lines up those who already wait while the recruit is not yet in the map, which leaves
  // curDoorPos at the first free place.
  RefreshWaitRolePos();
  Role* role = Spawn({0, node->roleID});
  if (!role) return nullptr;
  role->ReCalInfo();
  role->SetState(RoleState::Wait, true);
  testRoleID = role->roleID;
  Hub().s_roleData.AddRole(role->localData);
  StoreHouse::Instance().AddObj(StoreHouse::ID_Person, 1);
  // Posted after the store house has counted the new person, so a listener that reads the count
  // finds it raised.
  PostActionEvent(ActionID::ui_general_capacity, ObjCate::Person);
  return &role->object();
}

const RoleData::RoleDataNode* RoleManager::RandomRole() const {
  return Hub().roleData.RandomRole(qualities.at(Get(randomRate)));
}

// Walks the running sum of the weights until it passes the drawn number. With weights 0.5, 0.3 and
// 0.2 a draw of 0.6 is not below 0.5 but is below 0.8, so the index is 1. A weight of 0 is never
// chosen by the loop, and draws move in steps of a thousandth. If no sum exceeds the draw, as with
// weights that are all 0, the result is 0.
int RoleManager::Get(std::span<const float> weights) {
  const float total = std::accumulate(weights.begin(), weights.end(), 0.0F);
  const float drawn = static_cast<float>(RandomInt(0, TruncateToInt(total * kWeightSteps))) / kWeightSteps;
  float reached = 0;
  for (int index = 0; index < std::ssize(weights); ++index) {
    reached += weights[index];
    if (drawn < reached) return index;
  }
  return 0;
}

Object* RoleManager::GetRole(ObjectID id) const {
  const auto found = dic_role.find(id);
  return found == dic_role.end() ? nullptr : found->second.get();
}

void RoleManager::SelectRole(Object* role) {
  // The old glow goes off before the new one comes on, so selecting the same survivor again leaves
  // it lit.
  if (selectRole) selectRole->Get<Role>()->ActiveEffect(false);
  selectRole = role;
  if (role) role->Get<Role>()->ActiveEffect(true);
}

void RoleManager::RefreshWaitRolePos() {
  waitIndex = 0;
  curDoorPos = doorTrans->WorldPosition();
  // The map is sorted by id, so places follow the ids and not the order of arrival. Each waiting
  // survivor is sent running again; with three of them, curDoorPos ends three offsets from the
  // door.
  for (const auto& [id, model] : dic_role) {
    Role& role = *model->Get<Role>();
    if (role.localData->roleState != RoleState::Wait) continue;
    RunToQueuePlace(role, curDoorPos, *doorTrans);
    curDoorPos += doorOffset;
    ++waitIndex;
  }
}

void RoleManager::QueueRolesWithoutFloor() {
  for (const auto& [id, model] : dic_role) {
    Role& role = *model->Get<Role>();
    // A workPos means that a floor has given the survivor a place. States outside NeedsFloor, such
    // as exploring or dead, are left as they are.
    if (role.workPos || !NeedsFloor(role.localData->roleState)) continue;
    role.GotoFloor(S_RoleDataNode::kNoFloor);
    role.localData->finalState = RoleState::Wait;
    role.SetState(RoleState::Wait, true);
  }
  // Only after the loop, so that those just sent back get their places together with those who
  // waited before.
  RefreshWaitRolePos();
}

void RoleManager::RefreshRoleData() {
  // Starting over keeps a survivor from being listed twice when a refresh is asked for before the
  // last one is through.
  l_refreshRole.clear();
  for (const auto& [id, model] : dic_role) l_refreshRole.push_back(model);
}

void RoleManager::OnFrame() {
  // One survivor a frame spreads the work: 30 of them take 30 frames, and until its turn each
  // keeps its old values.
  if (l_refreshRole.empty()) return;
  Role& role = *l_refreshRole.front()->Get<Role>();
  l_refreshRole.pop_front();
  role.ResetBase();
  role.ReCalInfo();
}

}  // namespace lw::shelter
