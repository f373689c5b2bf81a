// What the shelter's six save files hold. Floors, survivors and panels share these records and change them in
// place, so saving writes what is live.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "shelter/store/object_id.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

struct BuffNode;

struct S_FloorData {
  int FloorIndex = 0;
  FloorCate mCate = FloorCate::WaterProduct;
  Quality mQuality = Quality::White;
  int Level = 1;
  FloorState state = FloorState::Locked;
  float productTime = 0;  // Seconds left in the countdown.
  int productValue = 0;   // The amount waiting to be harvested.
  std::vector<ObjectID> l_role;

  // Lists the survivor, unless it is listed already.
  void ArrangeRole(ObjectID id);
};

struct S_ShelterData {
  std::vector<std::shared_ptr<S_FloorData>> l_floorData;  // By floor index.

  // Overwrites the record at the position `FloorIndex`, which must exist.
  void SetFloorData(const S_FloorData& floor);
};

struct S_SlotData {
  ObjCate slotCate = ObjCate::None;
  int ObjID = 0;  // 0 while empty.
  int ObjCount = 0;
};

struct S_ExtraDataNode {
  BuffCate buffCate = BuffCate::None;
  int level = 0;
};

struct S_RoleDataNode {
  enum SlotIndex { kWeaponSlot, kArmorSlot, kJewelrySlot, kBandageSlot, kDisinfectantSlot };
  static constexpr int kNoFloor = -1;

  ObjectID roleID;
  RoleState roleState = RoleState::Wait;
  RoleState finalState = RoleState::Wait;
  std::array<S_SlotData, 5> arr_slot{
      {{ObjCate::Weapon}, {ObjCate::Armor}, {ObjCate::Jewelry}, {ObjCate::Bandage}, {ObjCate::Disinfectant}}};
  std::array<S_ExtraDataNode, 6> extraDataNodes{{{BuffCate::Base_FoodProductSpeed},
                                                 {BuffCate::Base_ElecProductSpeed},
                                                 {BuffCate::Base_ForgeSpeed},
                                                 {BuffCate::Base_Battle},
                                                 {BuffCate::Base_EmergencySpeed},
                                                 {BuffCate::Base_WaterProductSpeed}}};
  int indexRoleInFloor = kNoFloor;  // The index of its floor.
  int level = 1;
  int exp = 0;
  int curHP = 0;
  std::string roleName;
  bool needUpgradeLv = false;  // A level-up waits for a tap.

  // 0 for a category that cannot be practised.
  int PracticeLevel(BuffCate cate) const;
};

struct S_RoleData {
  std::vector<std::shared_ptr<S_RoleDataNode>> l_roleData;

  void Init() {}
  std::shared_ptr<S_RoleDataNode> GetRole(ObjectID id) const;
  // Replaces the record of the same survivor, or appends.
  void AddRole(std::shared_ptr<S_RoleDataNode> node);
};

struct S_ContainsData {
  int id = 0;
  int count = 0;
};

struct S_StoreHouseData {
  std::vector<S_ContainsData> l_containsData;

  void AddContains(int id, int count) { l_containsData.push_back({id, count}); }
};

struct S_BuffNode {
  BuffCate cate = BuffCate::None;
  float time = 0;  // Seconds left on the buff clock.

  void Init(const BuffNode& buff);
  // Adds the buff's duration when the kinds match.
  void Add(const BuffNode& buff);
  void Add(int seconds) { time += static_cast<float>(seconds); }
};

struct S_BuffData {
  std::vector<S_BuffNode> buffData;

  // Valid until the list changes.
  S_BuffNode* GetBuffData(BuffCate cate);
};

struct S_RadioTower {
  float CDTime = 0;
  bool isFree = true;
  int freeCount = 5;
};

struct S_ForgeNode {
  int floorIndex = 0;
  int objID = 0;  // What is being forged; 0 for no job.
};

struct S_ForgeData {
  std::vector<std::shared_ptr<S_ForgeNode>> s_ForgeNodes;

  // Makes an empty record for a floor that has none.
  std::shared_ptr<S_ForgeNode> GetForgeNode(int floorIndex);
  // Clears the floor's job and keeps its record.
  void DelForgeNode(int floorIndex);
};

// The records that live for the whole run. The store house's is built for each save.
struct SaveRecords {
  S_ShelterData shelterData;
  S_BuffData s_BuffData;
  S_RoleData s_roleData;
  S_RadioTower s_radioData;
  S_ForgeData s_forgeData;
};

}  // namespace lw::shelter
