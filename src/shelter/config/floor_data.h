// What a kind of floor yields and costs at each level, and what it takes to open each floor of the stack.
#pragma once

#include <glm/vec2.hpp>
#include <string>
#include <vector>

#include "shelter/config/base_mgr_data.h"
#include "shelter/whole_define.h"

namespace lw::shelter {

class FloorData final : public BaseMgrData {
 public:
  // The upgrade cost of the levels from `minLevel` to `maxLevel`.
  struct Range {
    int minLevel = 0;
    int maxLevel = 0;
    float addScale = 0;
    float baseValue = 0;

    int GetResValue(int level) const;
  };
  struct ResultData {
    int capacity = 0;
    float productValue = 0;
    int productUnit = 0;
    int productTime = 600;  // Seconds.
    float resIncreaseScale = 0;

    // How many times its first level's product and capacity a floor has at `level`.
    float Growth(int level) const;
    int GetProduct(int level) const;
    int GetCapacity(int level) const;
  };

  FloorCate floorCate = FloorCate::WaterProduct;
  Quality quality = Quality::White;
  ObjCate productCate = ObjCate::None;
  std::vector<ObjCate> l_needRes;  // An upgrade costs the value of the level's range in each of these.
  std::vector<Range> ranges;
  ResultData resultData;
  std::vector<glm::ivec2> arr_personLimit;  // From level x on, y survivors.
  int maxLevel = 0;

  void Init() override;
  int PersonCapacity(int level) const;
  // Null, and no costs, when no range holds the level.
  const Range* RangeOf(int level) const;
  std::map<ObjCate, int> UpgradeCosts(int level) const;
};

struct UnlockFloorData {
  struct Cost {
    ObjCate resCate = ObjCate::None;
    float value = 0;
    int valueUnit = 0;
  };
  struct Cond {
    FloorCate mCate = FloorCate::WaterProduct;
    Quality mQuality = Quality::White;
    FloorState mState = FloorState::Locked;
    std::string notes;
    std::vector<Cost> single;

    // Adds the costs whose category `costs` does not hold yet.
    void GetRes(std::map<ObjCate, int>& costs) const;
  };

  std::vector<Cond> conds;  // By floor index.
};

}  // namespace lw::shelter
