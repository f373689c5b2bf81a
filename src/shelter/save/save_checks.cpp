/*
 * Tests freshly loaded records against the configuration and throws a FormatError at the first
 * rule that is broken. There is one CheckUsable for each kind of record, and CheckFloor and
 * CheckRole do the work for single entries. The records are only read, never repaired. The hub's
 * configuration has to be in place first, since the limits on levels, skills, floors and recipes
 * come from it.
 */
#include "shelter/save/save_checks.h"

#include <fmt/format.h>

#include <set>

#include "core/errors.h"
#include "shelter/application_manager.h"
#include "shelter/store/store_house.h"

namespace lw::shelter {
namespace {

void Require(bool usable, std::string_view subject, int which, std::string_view problem) {
  // The three parts form one sentence, such as "floor 3 is out of order", so `problem` has to
  // continue after the number.
  if (!usable) throw FormatError(fmt::format("{} {} {}", subject, which, problem));
}

void CheckFloor(const S_FloorData& floor, int index) {
  Require(floor.FloorIndex == index, "floor", index, "is out of order");
  // A floor may lack a kind only while it is still locked.
  Require(floor.mCate != FloorCate::Locked || floor.state == FloorState::Locked, "floor", index,
          "has no kind");
  // The kind is tested first, so a level limit is looked up for production floors only.
  const bool aboveTop =
      IsProductionFloor(floor.mCate) && floor.Level > Hub().GetFloorData(floor.mCate)->maxLevel;
  Require(floor.Level >= 1 && !aboveTop, "floor", index, "has a level that does not exist");
}

void CheckRole(const S_RoleDataNode& role) {
  const ApplicationManager& hub = Hub();
  const int id = role.roleID.pID;
  Require(id > 0 && id <= kLargestPrivateId, "survivor", id, "has no valid id");
  Require(hub.roleData.GetRole(role.roleID.oID) != nullptr, "survivor", id, "has no template");
  // The size of the table is itself out of range: with 10 entries the valid levels are 1 to 9.
  Require(role.level >= 1 && role.level < std::ssize(hub.roleExpData.arr_exp), "survivor", id,
          "has a level that does not exist");

  std::set<BuffCate> skills;
  // A default record supplies the list of skills that a survivor can have.
  for (const S_ExtraDataNode& practice : S_RoleDataNode().extraDataNodes) skills.insert(practice.buffCate);
  for (const auto& [skill, level] : role.extraDataNodes) {
    // Erasing makes each skill count once, so an unknown skill and a repeated one both fail,
    // before a maximum level is asked for. Skills missing from the record are not reported.
    Require(skills.erase(skill) == 1 && level >= 0 && level <= hub.roleExtraData.GetMaxLevel(skill),
            "survivor", id, "has a skill or skill level that does not exist");
  }
}

}  // namespace

void CheckUsable(const S_ShelterData& shelter) {
  const auto count = static_cast<int>(shelter.l_floorData.size());
  const int reached = HighestFloorReached();
  Require(count <= std::ssize(Hub().unlockFloorData.conds), "floor", count - 1, "is beyond the last");
  // Floors count from 0, so having reached floor 3 takes at least four records. An empty list
  // passes.
  Require(count == 0 || count > reached, "floor", reached, "was reached but is missing");
  for (int index = 0; const auto& floor : shelter.l_floorData) CheckFloor(*floor, index++);
}

void CheckUsable(const S_RoleData& roles) {
  std::set<ObjectID> seen;
  for (const auto& role : roles.l_roleData) {
    CheckRole(*role);
    Require(seen.insert(role->roleID).second, "survivor", role->roleID.pID, "is listed twice");
  }
}

void CheckUsable(const S_StoreHouseData& store) {
  const StoreHouse& house = StoreHouse::Instance();
  for (const auto& [id, count] : store.l_containsData) {
    Require(!StoreHouse::IsFixedID(id) && house.JudgeObjCate(id) != ObjCate::Role, "object", id,
            "is not kept here");
    // The upper limit applies only to kinds that are kept singly; a pile just must not be
    // negative.
    const bool tooMany = house.IsKeptSingly(id) && count > StoreSetting::kUnlimited;
    Require(count >= 0 && !tooMany, "object", id, "has an impossible count");
  }
}

void CheckUsable(const S_BuffData& buffs) {
  for (const S_BuffNode& buff : buffs.buffData) {
    // `Count` itself is refused too, as it only marks the end of the kinds.
    Require(buff.cate < BuffCate::Count, "buff", static_cast<int>(buff.cate), "does not exist");
  }
}

void CheckUsable(const S_ForgeData& forge) {
  for (const auto& job : forge.s_ForgeNodes) {
    // A job with object 0 passes without a recipe being looked up.
    Require(job->objID == 0 || Hub().forgeData.GetForgeInfo_ObjID(job->objID), "object", job->objID,
            "has no recipe");
  }
}

}  // namespace lw::shelter
