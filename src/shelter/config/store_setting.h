// Tells from an object's id what it is: its category, its quality, where it is stored and how it piles up.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "shelter/config/base_mgr_data.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

// A pair of ints: the inclusive id range from `key` to `value`, or an (object id, count) entry of a cost.
struct Single {
  int key = 0;
  int value = 0;

  bool Holds(int id) const { return key <= id && id <= value; }
  std::string ToString() const;
};

class StoreSetting final : public BaseMgrData {
 public:
  static constexpr int kUnlimited = 99999;

  struct Assemble {
    Quality quality = Quality::White;
    glm::ivec2 assemble{};  // The first and the last object id.
  };
  struct ObjAssemble {
    ObjCate objCate = ObjCate::None;
    PileCate pileCate = PileCate::Single;
    std::vector<Assemble> l_assemble;
  };
  struct Store {
    StoreCate storeCate = StoreCate::NONE;
    std::string notes;
    int capacity = kUnlimited;  // The ceiling of each More pile; the number of piles is not limited.
    std::vector<ObjAssemble> l_objList;
  };

  std::vector<Store> stores;

  void Init() override;
  StoreCate GetStoreCate(ObjCate cate) const { return Find(dic_storeCate, cate, StoreCate::NONE); }
  PileCate GetPileCate(ObjCate cate) const { return Find(dic_pileCate, cate, PileCate::Unlimited); }
  ObjCate JudgeObjCate(int objID) const { return RangeOf(objID).cate; }
  Quality JudegeObjQuality(int objID) const { return RangeOf(objID).quality; }
  int GetStoreCapacity(StoreCate cate) const;

 private:
  struct IdRange {
    Single ids;
    ObjCate cate = ObjCate::None;
    Quality quality = Quality::All;
  };

  IdRange RangeOf(int objID) const;

  std::map<ObjCate, StoreCate> dic_storeCate;
  std::map<ObjCate, PileCate> dic_pileCate;
  std::map<StoreCate, const Store*> dic_storesWithStoreCate;
  std::vector<IdRange> ranges_;
};

}  // namespace lw::shelter
