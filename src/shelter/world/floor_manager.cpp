/*
 * Builds the stack of floors from the save records and changes it as floors are unlocked and
 * upgraded. floorObjs is filled from floor 0 upwards, so a floor's index is also its place in the
 * list. An unlock or upgrade goes to the shared record first, then through SetData into the floor,
 * and then through the RefreshFloorModelData event, which comes back to this manager and redraws
 * that floor. Init needs the role manager's survivors to exist already.
 */
#include "shelter/world/floor_manager.h"

#include <fmt/format.h>

#include <stdexcept>

#include "shelter/application_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/pool_manager.h"
#include "shelter/store/store_house.h"
#include "shelter/world/camera_controller.h"
#include "shelter/world/floor.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {
namespace {

const std::shared_ptr<S_FloorData>& Record(int index) { return Hub().shelterData.l_floorData.at(index); }

// The floors and the survivors are saved in two files, which need not agree. A floor keeps those who exist,
// whose own record names no other floor, and for whom it has room.
void DropStrayRoles(S_FloorData& floor) {
  const FloorData* data = Hub().GetFloorData(floor.mCate);
  // Without data for the kind the limit is 0, and nobody stays.
  const int limit = data ? data->PersonCapacity(floor.Level) : 0;
  // With a limit of 2 and survivors who all belong here, the list 7, 7, 9, 4 becomes 7, 9: the
  // second 7 is a duplicate, and 4 finds the floor full and loses its home.
  for (const ObjectID id : std::exchange(floor.l_role, {})) {
    const auto role = Hub().s_roleData.GetRole(id);
    if (!role || !RoleManager::Instance()->GetRole(id) || std::ranges::count(floor.l_role, id) > 0) continue;
    int& home = role->indexRoleInFloor;
    if (home != floor.FloorIndex && home != S_RoleDataNode::kNoFloor) continue;
    if (std::ssize(floor.l_role) < limit) {
      floor.l_role.push_back(id);
    } else {
      home = S_RoleDataNode::kNoFloor;
    }
  }
}

}  // namespace

void FloorManager::OnCreate() {
  Singleton::OnCreate();
  // The handler holds this manager, so OnDestroy has to remove it; the event's parameter must be
  // an int.
  RegisterActionEvent(*this, ActionID::RefreshFloorModelData,
                      [this](ActionParam index) { RefreshFloorModelData(std::get<int>(index)); });
}

void FloorManager::OnDestroy() {
  Singleton::OnDestroy();
  RemoveActionEvent(*this, ActionID::RefreshFloorModelData);
}

void FloorManager::Init() {
  floorObjs.clear();
  for (int index = 0; index <= std::min(HighestFloorReached(), MaxFloor - 1); ++index) PlaceOpenFloor(index);
  PlaceNextLockedFloor();
  RoleManager::Instance()->QueueRolesWithoutFloor();
}

PoolId FloorManager::GetPoolID(FloorCate cate) {
  switch (cate) {
    case FloorCate::WaterProduct: return PoolId::FloorWater;
    case FloorCate::FoodProduct: return PoolId::FloorFood;
    case FloorCate::ElecProduct: return PoolId::FloorElec;
    case FloorCate::RadioTower: return PoolId::FloorRadioTower;
    case FloorCate::WeaponFactory: return PoolId::FloorWeaponFactory;
    case FloorCate::MedicalResearch: return PoolId::FloorMedicalResearch;
    default: return PoolId::FloorUnlock;
  }
}

Floor& FloorManager::FloorAt(int index) const { return *floorObjs.at(index)->Get<Floor>(); }

Floor& FloorManager::PlaceFloor(int index) {
  Object* floor = PoolExtension::GetPool(GetPoolID(Record(index)->mCate), true);
  if (!floor) throw std::logic_error(fmt::format("no pool supplies floor {}", index));
  floor->SetName(fmt::format("floor{}", index));
  floor->SetParent(object());
  floor->SetPosition(static_cast<float>(index) * v2_floorOffset);
  floorObjs.emplace_back(floor);
  FloorAt(index).SetData(Record(index));
  return FloorAt(index);
}

void FloorManager::PlaceOpenFloor(int index) {
  // First, so that the saved countdown meets the production time under which it was saved.
  DropStrayRoles(*Record(index));
  Floor& floor = PlaceFloor(index);
  for (const ObjectID id : Record(index)->l_role)
    floor.SetRole(id, *RoleManager::Instance()->GetRole(id), true);
  // A floor saved at work may have lost its whole crew above; this sets it to Idle.
  if (floor.dic_role.empty() && floor.nodeData->state == FloorState::Work) floor.RefreshFloorData();
  FinishOpening(index);
}

void FloorManager::FinishOpening(int index) {
  PostActionEvent(ActionID::RefreshFloorModelData, index);
  // GotoFloor reads these stops for both ends of a ride, so a floor must be opened here before a
  // cabin can serve it.
  l_elevatorPos.at(index) = FloorAt(index).elevatorTrans->WorldPosition();
}

void FloorManager::PlaceNextLockedFloor() {
  const int index = HighestFloorReached() + 1;
  // With no more floors or no condition for the next one, the stack ends without a locked floor.
  if (index >= MaxFloor || index >= std::ssize(Hub().unlockFloorData.conds)) return;
  // The room must be of the kind that unlocking will give the record.
  Record(index)->mCate = Hub().unlockFloorData.conds[index].mCate;
  Record(index)->state = FloorState::Locked;
  PlaceFloor(index);
  // SetData returns early for a locked floor, so the lock sign and the texts need this event.
  PostActionEvent(ActionID::RefreshFloorModelData, index);
}

void FloorManager::UnlockFloor(int index) {
  const UnlockFloorData::Cond& cond = Hub().unlockFloorData.conds.at(index);
  S_FloorData& record = *Record(index);
  record.state = FloorState::Idle;
  record.mCate = cond.mCate;
  record.mQuality = cond.mQuality;
  record.Level = 1;
  // The object placed for the locked floor stays in use; its room was chosen by the kind set back
  // then.
  FloorAt(index).SetData(Record(index));
  StoreHouse::Instance().AddObj(StoreHouse::ID_CurFloor, 1);
  FinishOpening(index);
  PlaceNextLockedFloor();
  if (auto* camera = CameraController::Instance()) camera->ReCalClampY(HighestFloorReached());
}

void FloorManager::UpgradeFloor(int index) {
  ++Record(index)->Level;
  FloorAt(index).SetData(Record(index));
  PostActionEvent(ActionID::RefreshFloorModelData, index);
}

ErrDefine FloorManager::JudgeMaxLevel(int index) const {
  const S_FloorData& record = *Record(index);
  // The kind is tested first, then the level: with a maximum of 5, level 4 may rise and level 5
  // may not.
  const bool canRise =
      IsProductionFloor(record.mCate) && record.Level < Hub().GetFloorData(record.mCate)->maxLevel;
  return canRise ? ErrDefine::NONE : ErrDefine::Err_MaxLevel;
}

// Replaces what is left of an earlier round, so no floor is queued twice; ten floors take ten
// frames.
void FloorManager::RefreshFloorData() { l_refreshFloor.assign(floorObjs.begin(), floorObjs.end()); }

void FloorManager::RefreshFloorModelData(int index) { FloorAt(index).RefreshModelData(); }

void FloorManager::OnFrame() {
  if (l_refreshFloor.empty()) return;
  l_refreshFloor.front()->Get<Floor>()->RefreshFloorData();
  l_refreshFloor.pop_front();
}

}  // namespace lw::shelter
