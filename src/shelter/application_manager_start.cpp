/*
 * Brings the shelter from configuration and save to a running state. OnCreate registers the
 * capacity action and builds the look-ups of the assets. OnFirstUpdate then seeds the store house,
 * loads the saved records, makes the records of floors and survivors agree with the number of
 * floors reached, and creates the survivors and floors from them. The steps pass their results on
 * through `shelterData`, `s_roleData` and the store house, so their order matters.
 */
#include <algorithm>

#include "core/app_utils.h"
#include "engine/platform/device.h"
#include "engine/platform/log.h"
#include "shelter/application_manager.h"
#include "shelter/buff_manager.h"
#include "shelter/framework/action_event_dispatcher.h"
#include "shelter/framework/resource_manager.h"
#include "shelter/save/player_data.h"
#include "shelter/save/save_repairs.h"
#include "shelter/store/store_house.h"
#include "shelter/world/camera_controller.h"
#include "shelter/world/floor_manager.h"
#include "shelter/world/role_manager.h"

namespace lw::shelter {
namespace {

constexpr int kFrameRate = 60;
constexpr float kCleanUpInterval = 60;

}  // namespace

void ApplicationManager::OnCreate() {
  Singleton::OnCreate();
  RegisterAction();
  InitConfig();
  Every(kCleanUpInterval, kCleanUpInterval, AppUtils::ClearMemory);
}

void ApplicationManager::OnDestroy() {
  // The registered lambda holds `this`, so the registration must not outlive the object.
  RemoveActionEvent(*this, ActionID::data_general_capacity);
  Singleton::OnDestroy();
}

void ApplicationManager::RegisterAction() {
  // Whoever sends this action has to pass an ObjCate, since std::get takes nothing else out of the
  // parameter.
  RegisterActionEvent(*this, ActionID::data_general_capacity,
                      [this](ActionParam cate) { AmmountResourceCapacity(std::get<ObjCate>(cate)); });
}

void ApplicationManager::InitConfig() {
  SetTargetFrameRate(kFrameRate);
  SetMultiTouch(false);
  // `storeSetting` has to stay ahead of `roleData`, whose Init sorts the templates by the quality
  // that the store house gives for their ids.
  const std::initializer_list<BaseMgrData*> assets{
      &roleName,    &equipData, &waterFloorData, &elecFloorData, &foodFloorData, &storeSetting,
      &roleExpData, &buffData,  &roleData,       &roleExtraData, &forgeData};
  for (BaseMgrData* asset : assets) asset->Init();
}

// The survivors, the floors and the camera are optional, so that the rules also run in a scene without a
// world.
void ApplicationManager::OnFirstUpdate() {
  ResourceManager::Instance()->Init();
  SeedStoreHouse();
  InitXmlData();
  // Both reconciling steps need the loaded records, and must be done before InitRoleData and
  // InitFloor put those records to use.
  CompleteFloorRecords();
  ReconcileRoleRecords();
  InitRoleData();
  BuffManager::Instance()->Init();
  InitFloor();
  PlayerData::LoadStoreHouseData();
  if (auto* camera = CameraController::Instance()) camera->ReCalClampY(HighestFloorReached());
  started_ = true;
}

void ApplicationManager::SeedStoreHouse() {
  StoreHouse& store = StoreHouse::Instance();
  const PlayerValues& saved = PlayerData::Values();
  store.AddObj(StoreHouse::ID_TotalPerson, 0);
  store.AddObj(StoreHouse::ID_TotalElecCapacity, 0);
  store.AddObj(StoreHouse::ID_TotalFoodCapacity, 0);
  store.AddObj(StoreHouse::ID_TotalWaterCapacity, 0);
  store.AddObj(StoreHouse::ID_Elec, TruncateToInt(saved.Eleces));
  store.AddObj(StoreHouse::ID_Foods, TruncateToInt(saved.Foods));
  store.AddObj(StoreHouse::ID_Water, TruncateToInt(saved.Waters));
  store.AddObj(StoreHouse::ID_Person, saved.PersonCount);
  store.AddObj(StoreHouse::ID_Coin, TruncateToInt(saved.Coins));
  // A saved number that names no floor is seeded as 0, so what RecountFloorsReached adds later is
  // the whole value.
  store.AddObj(StoreHouse::ID_CurFloor, HasFloor(saved.curFloor) ? saved.curFloor : 0);
  store.AddObj(StoreHouse::ID_ManagerLevel, saved.Level);
  store.AddObj(StoreHouse::ID_ManagerExp, saved.Exp);
}

void ApplicationManager::InitXmlData() {
  PlayerData::LoadForgeData();
  PlayerData::LoadShelterData();
  PlayerData::LoadRoleData();
  PlayerData::LoadBuffData();
  PlayerData::LoadRadioData();
  RepairValues(*this);
  // Tests the saved number and not the store's, where SeedStoreHouse has already put a valid 0 in
  // its place. The floor records must be loaded by now, because the recount reads them.
  if (!HasFloor(PlayerData::Values().curFloor)) RecountFloorsReached();
}

// With ten entries in `conds`, 0 to 9 are floors; -1 and 10 are not.
bool ApplicationManager::HasFloor(int index) const {
  return index >= 0 && index < std::ssize(unlockFloorData.conds);
}

// The last record that is not locked decides, and a locked one before it does not stop the search:
// with floors 0 and 2 open and 1 locked, the result is 2. Without records it is 0.
void ApplicationManager::RecountFloorsReached() {
  int reached = 0;
  for (const auto& floor : shelterData.l_floorData) {
    if (floor->state != FloorState::Locked) reached = floor->FloorIndex;
  }
  LogError("{} names no floor; going by the floors' records, which reach {}", PlayerData::KeycurFloor,
           reached);
  StoreHouse::Instance().AddObj(StoreHouse::ID_CurFloor, reached);
}

// Gives every floor a record. The count of floors reached is kept apart from the records, and it decides
// which are open: after one of the two was lost, the stack is still in one piece.
void ApplicationManager::CompleteFloorRecords() {
  auto& floors = shelterData.l_floorData;
  // Saved records are kept and only the missing tail is appended. With three records and ten
  // conditions, floors 3 to 9 are made from `conds[3]` to `conds[9]`, so a new record's FloorIndex
  // equals its position.
  while (floors.size() < unlockFloorData.conds.size()) {
    const UnlockFloorData::Cond& cond = unlockFloorData.conds[floors.size()];
    floors.push_back(std::make_shared<S_FloorData>(S_FloorData{.FloorIndex = static_cast<int>(floors.size()),
                                                               .mCate = cond.mCate,
                                                               .mQuality = cond.mQuality,
                                                               .state = cond.mState}));
  }
  // When floor 3 is the highest reached, locked floors from 0 to 3 become idle while those in
  // another state keep it, and floors from 4 up are locked and lose their list of survivors.
  for (const auto& floor : floors) {
    if (floor->FloorIndex > HighestFloorReached()) {
      floor->state = FloorState::Locked;
      floor->l_role.clear();
    } else if (floor->state == FloorState::Locked) {
      floor->state = FloorState::Idle;
    }
    // ReadUnlock accepts no condition of kind Locked, so the replacement is a real kind of floor.
    if (floor->mCate == FloorCate::Locked) floor->mCate = unlockFloorData.conds[floor->FloorIndex].mCate;
  }
}

// Likewise: a survivor whose floor is not open waits at the door again.
void ApplicationManager::ReconcileRoleRecords() {
  for (const auto& role : s_roleData.l_roleData) {
    // `kNoFloor` itself passes, so a survivor who already had no floor keeps the saved state. An
    // index below it, or above the highest floor reached, is reset.
    if (role->indexRoleInFloor >= S_RoleDataNode::kNoFloor && role->indexRoleInFloor <= HighestFloorReached())
      continue;
    role->indexRoleInFloor = S_RoleDataNode::kNoFloor;
    role->roleState = role->finalState = RoleState::Wait;
  }
}

void ApplicationManager::InitRoleData() {
  RoleManager* roles = RoleManager::Instance();
  if (!roles) return;
  for (const auto& record : s_roleData.l_roleData) roles->CreateRole(record->roleID, record);
}

void ApplicationManager::InitFloor() {
  if (auto* floors = FloorManager::Instance()) floors->Init();
  // Asked for even without a floor manager, so that the capacities are brought up to date in a
  // scene without a world too.
  for (const ObjCate cate : {ObjCate::Foods, ObjCate::Elec, ObjCate::Water, ObjCate::Person}) {
    AmmountResourceCapacity(cate);
  }
}

}  // namespace lw::shelter
