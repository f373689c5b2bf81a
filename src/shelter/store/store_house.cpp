/*
 * Keeps the stock on shelves by store category, as entities whose Contains component carries the
 * count. An add gets or makes the entity in EntityWorld, changes its pile through AddToStore and
 * shelves it. A spend is reduced to ObjCounts, checked in full and then carried out by Take. Piles
 * are looked up in EntityWorld but singly kept objects on the shelves, so an object that is used
 * up has to leave both.
 */
#include "shelter/store/store_house.h"

#include <algorithm>
#include <cmath>

#include "engine/run_state.h"
#include "shelter/application_manager.h"
#include "shelter/store/contains.h"
#include "shelter/store/entity_world.h"

namespace lw::shelter {
namespace {

using enum ErrDefine;

const StoreSetting& Setting() { return Hub().storeSetting; }

int CountOf(const EntityPtr& entity) {
  const Contains* pile = entity ? entity->GetComponent<Contains>() : nullptr;
  return pile ? pile->count : 0;
}

// The pile rule and the ceiling are read from the settings when the component is made; an existing
// pile is returned as it is.
Contains& PileOf(Entity& entity, ObjCate cate) {
  if (auto* pile = entity.GetComponent<Contains>()) return *pile;
  auto& pile = entity.AddComponent<Contains>();
  pile.Init(Setting().GetPileCate(cate), Setting().GetStoreCapacity(Setting().GetStoreCate(cate)));
  return pile;
}

// `needs` holds (object, count) pairs.
template <class Needs>
ErrDefine AllHeld(const StoreHouse& store, const Needs& needs) {
  for (const auto& [object, count] : needs) {
    if (store.ObjEnough(static_cast<int>(object), count) != NONE) return Err_NotEnough;
  }
  return NONE;
}

}  // namespace

StoreHouse& StoreHouse::Instance() { return RunState<StoreHouse>(); }

bool StoreHouse::IsFixedID(int objID) {
  // The bounds rest on the running values of ObjCate: 212 to 219, and 250 to 253.
  return (objID >= ID_Foods.oID && objID <= ID_ManagerExp.oID) ||
         (objID >= ID_TotalFoodCapacity.oID && objID <= ID_TotalPerson.oID);
}

ObjCate StoreHouse::JudgeObjCate(int objID) const { return Setting().JudgeObjCate(objID); }
PileCate StoreHouse::GetPileCate(ObjCate cate) const { return Setting().GetPileCate(cate); }
Quality StoreHouse::JudegeObjQuality(int objID) const { return Setting().JudegeObjQuality(objID); }

EntityPtr StoreHouse::CreateObj(int objID, int n) { return CreateObj(ObjectID::CreateID(objID, true), n); }

EntityPtr StoreHouse::CreateObj(ObjectID id, int n) {
  if (IsKeptSingly(id.oID) && n != 1) return nullptr;
  const ObjCate cate = JudgeObjCate(id.oID);
  EntityPtr entity = EntityWorld::CreateEntity(id, cate);
  // An id that is already filed gives back its entity after n is offered to its pile. The pile's
  // answer is dropped, so a pile stopped at its ceiling still yields the entity.
  AddToStore(entity, n, cate);
  return entity;
}

ErrDefine StoreHouse::AddToStore(const EntityPtr& entity, int n, ObjCate cate) {
  if (cate == ObjCate::None) cate = JudgeObjCate(entity->id.oID);
  const ErrDefine answer = PileOf(*entity, cate).Add(n);
  // Singly kept objects are counted by their entities, so a refused one must stay off the shelf.
  if (answer != Err_ValueNotMarchCate) dic_storeObj[Setting().GetStoreCate(cate)].emplace(entity->id, entity);
  return answer;
}

ErrDefine StoreHouse::AddObj(ObjectID id, EntityPtr& entity, int n) {
  if (IsKeptSingly(id.oID) && n != 1) return Err_ValueNotMarchCate;
  // For a pile CreateID gives back the same id with private part 0, so a new identity arises only
  // for a singly kept object.
  if (id.pID == 0 && !EntityWorld::GetEntity(id)) id = ObjectID::CreateID(id.oID, true);

  const ObjCate cate = JudgeObjCate(id.oID);
  const EntityPtr target = EntityWorld::CreateEntity(id, cate);
  const ErrDefine answer = AddToStore(target, n, cate);
  if (answer == NONE) entity = target;
  return answer;
}

ErrDefine StoreHouse::AddObj(ObjectID id, int n) {
  EntityPtr unused;
  return AddObj(id, unused, n);
}

ErrDefine StoreHouse::AddMany(int objID, int n) {
  if (n < 0) return Err_Value;
  if (!IsKeptSingly(objID)) return AddObj({0, objID}, n);
  // Each object draws its own private id: an n of 3 makes three entities.
  for (int i = 0; i < n; ++i) CreateObj(objID, 1);
  return NONE;
}

std::vector<EntityPtr> StoreHouse::SinglesOf(int objID) const {
  std::vector<EntityPtr> singles;
  const auto shelf = dic_storeObj.find(Setting().GetStoreCate(JudgeObjCate(objID)));
  if (shelf == dic_storeObj.end()) return singles;
  // The shelf is sorted by private id first, so the result runs from the oldest to the newest,
  // which Take relies on. Other kinds can share the shelf, hence the test of oID.
  for (const auto& [id, entity] : shelf->second) {
    if (id.oID == objID) singles.push_back(entity);
  }
  return singles;
}

int StoreHouse::GetObj(ObjectID id) const {
  return IsKeptSingly(id.oID) ? static_cast<int>(SinglesOf(id.oID).size())
                              : CountOf(EntityWorld::GetEntity(id));
}

ObjCounts StoreHouse::GetObj(ObjCate cate) const {
  ObjCounts counts;
  const auto shelf = dic_storeObj.find(Setting().GetStoreCate(cate));
  if (shelf == dic_storeObj.end()) return counts;
  for (const auto& [id, entity] : shelf->second) {
    // Categories can share a shelf, and a pile spent down to 0 stays on it, so both are tested.
    if (entity->tag == cate && CountOf(entity) > 0) counts.emplace(id, CountOf(entity));
  }
  return counts;
}

ErrDefine StoreHouse::GetObj(const std::vector<ObjCate>& cates, ObjCounts& counts) const {
  // An id that counts already has keeps its entry, so a category listed twice is not counted
  // twice.
  for (const ObjCate cate : cates) counts.merge(GetObj(cate));
  return NONE;
}

ErrDefine StoreHouse::ObjEnough(int objID, int n) const { return ObjEnough({0, objID}, n); }
ErrDefine StoreHouse::ObjEnough(ObjectID id, int n) const { return GetObj(id) >= n ? NONE : Err_NotEnough; }
ErrDefine StoreHouse::ObjEnough(const std::vector<Single>& needs) const { return AllHeld(*this, needs); }
ErrDefine StoreHouse::ObjEnough(const std::map<int, int>& needs) const { return AllHeld(*this, needs); }
ErrDefine StoreHouse::ObjEnough(const ResCosts& needs) const { return AllHeld(*this, needs); }

ErrDefine StoreHouse::ObjEnough(const std::vector<glm::ivec2>& needs) const {
  const auto held = [this](glm::ivec2 need) { return ObjEnough(need.x, need.y) == NONE; };
  return std::ranges::all_of(needs, held) ? NONE : Err_NotEnough;
}

// The magnitude is taken as a double because that of the lowest int does not fit an int; it is cut
// to the highest one.
ErrDefine StoreHouse::UseObj(int objID, int n) { return UseObj({0, objID}, TruncateToInt(std::fabs(n))); }

ErrDefine StoreHouse::UseObj(ObjectID id, int n) { return UseObj(ObjCounts{{id, n}}); }

ErrDefine StoreHouse::UseObj(const ResCosts& costs) {
  ObjCounts counts;
  for (const auto& [cate, n] : costs) counts.emplace(FixedID(cate), TruncateToInt(std::fabs(n)));
  return UseObj(counts);
}

ErrDefine StoreHouse::UseObj(const ObjCounts& costs) {
  // Singly kept objects of one kind draw on the same stock.
  ObjCounts totals;
  // The whole bill is checked before anything is taken. For a singly kept object x, costs of 1 for
  // {7, x} and 1 for {9, x} add up to 2 under {0, x}, so two of the kind must be held.
  for (const auto& [id, n] : costs) {
    if (n < 0) return Err_Value;
    int& total = totals[IsKeptSingly(id.oID) ? ObjectID(0, id.oID) : id];
    // Summing as a double lets a total beyond the range of int stop at its maximum instead of
    // overflowing.
    total = TruncateToInt(static_cast<double>(total) + n);
    if (ObjEnough(id, total) != NONE) return Err_NotEnough;
  }
  for (const auto& [id, n] : costs) Take(id, n);
  return NONE;
}

void StoreHouse::Take(ObjectID id, int n) {
  if (!IsKeptSingly(id.oID)) {
    AddObj(id, -n);
    return;
  }
  // Relies on the stock check in UseObj: with fewer than n singles, the resize below would add
  // null entries.
  std::vector<EntityPtr> singles = SinglesOf(id.oID);
  // A stable partition keeps the rest in order of age. With private ids 4, 7 and 9 held, an id
  // naming 7 and an n of 2 take 7 and then 4.
  std::stable_partition(singles.begin(), singles.end(),
                        [id](const EntityPtr& entity) { return entity->id == id; });
  singles.resize(static_cast<std::size_t>(n));
  for (const EntityPtr& entity : singles) {
    // The local vector shares ownership, so the entity outlives its removal from the shelf and the
    // registry can still read its keys.
    dic_storeObj[Setting().GetStoreCate(entity->tag)].erase(entity->id);
    EntityWorld::RemoveEntity(entity);
  }
}

}  // namespace lw::shelter
