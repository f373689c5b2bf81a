/*
 * Works out what a floor yields, holds and costs at a given level. Products, capacities and
 * upgrade costs grow along the same kind of straight line, and a cost also depends on the range
 * that holds the level.
 */
#include "shelter/config/floor_data.h"

#include <algorithm>

namespace lw::shelter {
namespace {

// Level 1 gives 1, whatever the step. With a step of 0.5, level 3 gives 2, so a base cost of 100
// becomes 200. Levels count from 1 even in a range that begins later.
float LinearGrowth(float stepPerLevel, int level) { return stepPerLevel * static_cast<float>(level - 1) + 1; }

}  // namespace

int FloorData::Range::GetResValue(int level) const {
  return TruncateToInt(baseValue * LinearGrowth(addScale, level));
}

float FloorData::ResultData::Growth(int level) const { return LinearGrowth(resIncreaseScale, level); }

int FloorData::ResultData::GetProduct(int level) const { return TruncateToInt(productValue * Growth(level)); }

int FloorData::ResultData::GetCapacity(int level) const {
  return TruncateToInt(Growth(level) * static_cast<float>(capacity));
}

void FloorData::Init() {
  maxLevel = 0;
  for (const Range& range : ranges) maxLevel = std::max(maxLevel, range.maxLevel);
}

int FloorData::PersonCapacity(int level) const {
  int capacity = 0;
  // The last entry that applies wins, so the list must ascend by level. With (1, 2) and (5, 4),
  // level 4 holds 2 survivors and level 5 holds 4; below the first entry it is 0.
  for (const glm::ivec2 limit : arr_personLimit) {
    if (limit.x <= level) capacity = limit.y;
  }
  return capacity;
}

const FloorData::Range* FloorData::RangeOf(int level) const {
  const auto range = std::ranges::find_if(
      ranges, [level](const Range& each) { return each.minLevel <= level && level <= each.maxLevel; });
  return range == ranges.end() ? nullptr : &*range;
}

std::map<ObjCate, int> FloorData::UpgradeCosts(int level) const {
  std::map<ObjCate, int> costs;
  if (const Range* range = RangeOf(level)) {
    for (const ObjCate cate : l_needRes) costs[cate] = range->GetResValue(level);
  }
  return costs;
}

void UnlockFloorData::Cond::GetRes(std::map<ObjCate, int>& costs) const {
  for (const Cost& cost : single) costs.emplace(cost.resCate, TruncateToInt(cost.value));
}

}  // namespace lw::shelter
