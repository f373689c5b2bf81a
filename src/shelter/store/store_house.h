// Holds every countable thing of the shelter: resources, capacity totals, materials, equipment and survivors.
#pragma once

#include <map>
#include <vector>

#include "shelter/config/store_setting.h"
#include "shelter/store/entity.h"

namespace lw::shelter {

using ObjCounts = std::map<ObjectID, int>;
// Amounts of the fixed resources, whose categories serve as their object ids.
using ResCosts = std::map<ObjCate, int>;

constexpr ObjectID FixedID(ObjCate cate) { return {0, static_cast<int>(cate)}; }

class StoreHouse {
 public:
  static constexpr ObjectID ID_Foods = FixedID(ObjCate::Foods);
  static constexpr ObjectID ID_Water = FixedID(ObjCate::Water);
  static constexpr ObjectID ID_Elec = FixedID(ObjCate::Elec);
  static constexpr ObjectID ID_Person = FixedID(ObjCate::Person);
  static constexpr ObjectID ID_Coin = FixedID(ObjCate::Coin);
  static constexpr ObjectID ID_CurFloor = FixedID(ObjCate::CurFloor);
  static constexpr ObjectID ID_ManagerLevel = FixedID(ObjCate::ManagerLevel);
  static constexpr ObjectID ID_ManagerExp = FixedID(ObjCate::ManagerExp);
  static constexpr ObjectID ID_TotalFoodCapacity = FixedID(ObjCate::TotalFoodCapacity);
  static constexpr ObjectID ID_TotalWaterCapacity = FixedID(ObjCate::TotalWaterCapacity);
  static constexpr ObjectID ID_TotalElecCapacity = FixedID(ObjCate::TotalElecCapacity);
  static constexpr ObjectID ID_TotalPerson = FixedID(ObjCate::TotalPersonCapacity);

  using Shelves = std::map<StoreCate, std::map<ObjectID, EntityPtr>>;

  static StoreHouse& Instance();
  static bool IsFixedID(int objID);

  // What the hub's `storeSetting` says of an object.
  ObjCate JudgeObjCate(int objID) const;
  ObjCate JudgeObjCate(Single entry) const { return JudgeObjCate(entry.key); }
  PileCate GetPileCate(ObjCate cate) const;
  Quality JudegeObjQuality(int objID) const;
  bool IsKeptSingly(int objID) const { return GetPileCate(JudgeObjCate(objID)) == PileCate::Single; }

  // None, and nothing is made, when a singly kept object is given an amount other than 1.
  EntityPtr CreateObj(int objID, int n);
  EntityPtr CreateObj(ObjectID id, int n);
  ErrDefine AddToStore(const EntityPtr& entity, int n, ObjCate cate);
  // A singly kept object without a private id is given one; `entity` tells which, unless the add is refused.
  ErrDefine AddObj(ObjectID id, EntityPtr& entity, int n);
  ErrDefine AddObj(ObjectID id, int n);
  // Adds `n` of an object however it is kept: to its pile, or one by one.
  ErrDefine AddMany(int objID, int n);

  // The size of a pile; for a singly kept object, how many of its kind there are.
  int GetObj(ObjectID id) const;
  // Everything of a category that is held at all.
  ObjCounts GetObj(ObjCate cate) const;
  ErrDefine GetObj(const std::vector<ObjCate>& cates, ObjCounts& counts) const;
  const Shelves& GetAllObj() const { return dic_storeObj; }

  // NONE or `Err_NotEnough`.
  [[nodiscard]] ErrDefine ObjEnough(int objID, int n) const;
  [[nodiscard]] ErrDefine ObjEnough(ObjectID id, int n) const;
  [[nodiscard]] ErrDefine ObjEnough(const std::vector<Single>& needs) const;
  [[nodiscard]] ErrDefine ObjEnough(const std::vector<glm::ivec2>& needs) const;
  [[nodiscard]] ErrDefine ObjEnough(const std::map<int, int>& needs) const;
  [[nodiscard]] ErrDefine ObjEnough(const ResCosts& needs) const;

  // A spend takes everything and answers NONE, or takes nothing. Of singly kept objects the one that the id
  // names goes first, then the oldest of its kind.
  [[nodiscard]] ErrDefine UseObj(int objID, int n);  // Spends the magnitude of `n`.
  [[nodiscard]] ErrDefine UseObj(ObjectID id, int n);
  [[nodiscard]] ErrDefine UseObj(const ObjCounts& costs);
  [[nodiscard]] ErrDefine UseObj(const ResCosts& costs);

 private:
  std::vector<EntityPtr> SinglesOf(int objID) const;
  void Take(ObjectID id, int n);

  Shelves dic_storeObj;
};

// The index of the last floor that is open.
inline int HighestFloorReached() { return StoreHouse::Instance().GetObj(StoreHouse::ID_CurFloor); }

}  // namespace lw::shelter
