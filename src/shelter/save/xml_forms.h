// The XML form of each record, written once for both directions: `form(element, field)` names a field, and
// `form(element, itemElement, list)` a list.
#pragma once

#include "shelter/framework/resource_manager.h"
#include "shelter/save/save_records.h"

namespace lw::shelter {

// `Serializer` writes this name as the root element and `Parse` refuses a text whose root differs,
// so a changed name makes existing files unreadable. The argument only selects the overload; its
// value is not used.
constexpr const char* RootName(const S_ShelterData&) { return "shelterdata"; }
constexpr const char* RootName(const S_RoleData&) { return "sroledata"; }
constexpr const char* RootName(const S_StoreHouseData&) { return "storehousedata"; }
constexpr const char* RootName(const S_BuffData&) { return "sbuffdata"; }
constexpr const char* RootName(const S_RadioTower&) { return "sradiotower"; }
constexpr const char* RootName(const S_ForgeData&) { return "sforgedata"; }
constexpr const char* RootName(const Flist&) { return "flist"; }

// For an entry that stands alone. Within a list, it has the name that the list gives it.
constexpr const char* RootName(const S_FloorData&) { return "floordata"; }
// For example, a survivor alone is a `sroledatanode`, but an entry of `roledatalist` is a
// `roledatanode`.
constexpr const char* RootName(const S_RoleDataNode&) { return "sroledatanode"; }
constexpr const char* RootName(const S_SlotData&) { return "sslotdata"; }
constexpr const char* RootName(const S_ExtraDataNode&) { return "sextradatanode"; }
constexpr const char* RootName(const S_ContainsData&) { return "containsdata"; }
constexpr const char* RootName(const S_BuffNode&) { return "sbuffnode"; }
constexpr const char* RootName(const S_ForgeNode&) { return "sforgenode"; }
constexpr const char* RootName(const FileInfo&) { return "fileinfo"; }

// The fields are passed by reference that is not constant because the reader assigns to them,
// while the writer only takes their values. The reader looks elements up by name, so the order
// here only sets the order in the file. An element that is renamed here is no longer found in
// older files, and its field silently keeps the default.
void Describe(auto& form, ObjectID& id) {
  form("pid", id.pID);
  form("oid", id.oID);
}

void Describe(auto& form, S_FloorData& floor) {
  form("floorindex", floor.FloorIndex);
  // Enum values are stored by name, not by number. A name that the reader does not know rejects
  // the whole text.
  form("cate", floor.mCate);
  form("quality", floor.mQuality);
  form("level", floor.Level);
  form("state", floor.state);
  form("producttime", floor.productTime);
  form("productvalue", floor.productValue);
  form("rolelist", "objectid", floor.l_role);
}

void Describe(auto& form, S_ShelterData& shelter) { form("floordatalist", "floordata", shelter.l_floorData); }

void Describe(auto& form, S_SlotData& slot) {
  form("slotcate", slot.slotCate);
  form("objid", slot.ObjID);
  form("objcount", slot.ObjCount);
}

void Describe(auto& form, S_ExtraDataNode& practice) {
  form("buffcate", practice.buffCate);
  form("level", practice.level);
}

void Describe(auto& form, S_RoleDataNode& role) {
  form("objectid", role.roleID);
  form("rolestate", role.roleState);
  // XML names are case-sensitive, so the capital S must stay: `finalstate` would not be found in
  // existing files, and the field would remain `Wait`.
  form("finalState", role.finalState);
  // This list and the next are arrays of fixed size. When the element is present it must hold
  // exactly 5 slots, or 6 practice entries; a file with 4 slots is rejected.
  form("arrslot", "sslotdata", role.arr_slot);
  form("extradatanodes", "sextradatanode", role.extraDataNodes);
  form("indexroleinfloor", role.indexRoleInFloor);
  form("level", role.level);
  form("exp", role.exp);
  form("curhp", role.curHP);
  // An empty name writes no element, and reading then leaves the default, which is empty too.
  form("rolename", role.roleName);
  form("needupgradelv", role.needUpgradeLv);
}

void Describe(auto& form, S_RoleData& roles) { form("roledatalist", "roledatanode", roles.l_roleData); }

void Describe(auto& form, S_ContainsData& pile) {
  form("id", pile.id);
  form("count", pile.count);
}

void Describe(auto& form, S_StoreHouseData& store) {
  form("containslist", "containsdata", store.l_containsData);
}

void Describe(auto& form, S_BuffNode& buff) {
  form("cate", buff.cate);
  form("time", buff.time);
}

void Describe(auto& form, S_BuffData& buffs) { form("buffdatalist", "sbuffnode", buffs.buffData); }

void Describe(auto& form, S_RadioTower& radio) {
  // When these elements are absent, the tower starts free and with 5 free uses, the defaults of
  // the record.
  form("cdtime", radio.CDTime);
  form("isfree", radio.isFree);
  form("freecount", radio.freeCount);
}

void Describe(auto& form, S_ForgeNode& job) {
  form("floorindex", job.floorIndex);
  form("objid", job.objID);
}

// Here `sforgenode` is the list and `forgenode` its entry, although a single job that stands alone
// also has `sforgenode` as its root.
void Describe(auto& form, S_ForgeData& forge) { form("sforgenode", "forgenode", forge.s_ForgeNodes); }

void Describe(auto& form, FileInfo& file) {
  form("name", file.name);
  form("path", file.path);
  form("md5", file.md5);
}

void Describe(auto& form, Flist& files) { form("list", "fileinfo", files.list); }

}  // namespace lw::shelter
