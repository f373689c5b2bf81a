/*
 * Keeps a floor's crew, its signs and its taps in step with the save record. SetRole and
 * RemoveRole change who stands here, RefreshFloorData and SetData recompute the floor from that,
 * and RefreshModelData passes the record's state on to the signs and survivors. dic_role holds
 * those present, while the record's l_role also counts those still travelling, so the two may
 * differ.
 */
#include "shelter/world/floor.h"

#include "engine/platform/log.h"
#include "engine/platform/random.h"
#include "engine/ui/text.h"
#include "shelter/application_manager.h"
#include "shelter/framework/application_language.h"
#include "shelter/world/camera_controller.h"
#include "shelter/world/panel_calls.h"
#include "shelter/world/role.h"

namespace lw::shelter {
namespace {

constexpr int kWorkPositionTries = 10;

RoleState RoleStateOn(FloorState floor) {
  switch (floor) {
    case FloorState::Work: return RoleState::Work;
    case FloorState::Harvest: return RoleState::Harvest;
    case FloorState::Battle: return RoleState::Battle;
    default: return RoleState::Idle;
  }
}

}  // namespace

void Floor::RefreshFloorData() {
  // A harvest outlives its crew and waits for the tap, and an empty floor does not lift a lock;
  // any other state falls back to Idle.
  const bool waitsForTap = nodeData->state == FloorState::Locked || nodeData->state == FloorState::Harvest;
  if (dic_role.empty() && !waitsForTap) nodeData->state = FloorState::Idle;
  SetData(nodeData);
}

void Floor::RefreshModelData() {
  t_level->SetText(ApplicationLanguage::Text_LevelDes(nodeData->Level));
  t_floor->SetText(ApplicationLanguage::Text_FloorIndexInModelDes(nodeData->FloorIndex));

  const FloorState state = nodeData->state;
  obj_lockState->SetActive(state == FloorState::Locked);
  // In Battle the four signs below keep whatever they showed before.
  if (state != FloorState::Battle) {
    obj_idle->SetActive(state == FloorState::Idle);
    obj_harvest->SetActive(state == FloorState::Harvest);
    obj_work->SetActive(state == FloorState::Work);
    obj_destroy->SetActive(state == FloorState::Destroy);
  }
  RefreshRoleState();
}

void Floor::RefreshRoleState() {
  if (nodeData->state == FloorState::Locked) return;
  for (const auto& [id, role] : dic_role) role->Get<Role>()->SetState(RoleStateOn(nodeData->state), true);
}

void Floor::ArrangeRoleState() {
  nodeData->state = FloorState::Work;
  RefreshModelData();
}

void Floor::SetRole(ObjectID id, Object& role, bool immediately) {
  // A second call for a survivor already here changes nothing.
  if (!dic_role.emplace(id, role).second) return;
  Role& survivor = *role.Get<Role>();
  const int position = TakeWorkPosition(id);
  if (nodeData->state != FloorState::Locked) {
    survivor.SetWorkPos(position, *arr_workPos[position], RoleStateOn(nodeData->state), immediately);
  }
  // The newcomer is already in dic_role, so starting work here moves it to the Work state too.
  if (nodeData->state == FloorState::Idle && !nodeData->l_role.empty()) ArrangeRoleState();
  survivor.GotoFloor(nodeData->FloorIndex);
  SetData(nodeData);
}

// After too many taken ones, the last position drawn is shared.
int Floor::TakeWorkPosition(ObjectID id) {
  int position = 0;
  for (int tries = 0; tries < kWorkPositionTries; ++tries) {
    position = CosmeticRandom().Int(0, static_cast<int>(arr_workPos.size()));
    // emplace fails on a taken position, so the first occupant keeps the entry and a sharer gets
    // none.
    if (dic_rolePos.emplace(position, id).second) break;
  }
  return position;
}

void Floor::RemoveRole(ObjectID id) {
  dic_role.erase(id);
  std::erase_if(dic_rolePos, [id](const auto& taken) { return taken.second == id; });
  std::erase(nodeData->l_role, id);
}

void Floor::TouchFloor() {
  const int index = nodeData->FloorIndex;
  LogDebug("floorIndex{},state:{}", index, NameOf(nodeData->state));
  // State goes before kind, because a locked floor already carries the kind it will have once
  // opened.
  if (nodeData->state == FloorState::Harvest) {
    HarvestCallback();
  } else if (nodeData->state == FloorState::Locked) {
    OpenUnlockPanel(index);
  } else if (mCate == FloorCate::RadioTower) {
    OpenRadioPanel();
  } else if (mCate != FloorCate::MedicalResearch) {
    OpenFloorPanel(index);
  }
}

bool Floor::ReachedByTapAt(Vec2 point) const {
  const bool inert = mCate == FloorCate::MedicalResearch && nodeData->state != FloorState::Locked;
  return !inert && CameraController::TapTargetAt(point) == &object();
}

}  // namespace lw::shelter
