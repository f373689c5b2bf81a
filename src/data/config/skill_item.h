// The rows of the research tables: a pack of skill points in the shop, and one level of one skill.
#pragma once

#include "core/big_number.h"

namespace lw {

enum class SkillpointType { green = 1, red = 2, blue = 3 };

// The mine whose income a skill raises. `None` marks a skill that cannot be learnt yet.
enum class ResearchPromote { None = 0, Gold = 500, Diamond = 501, Ruby = 502, Sapphire = 503, Crystal = 504 };

class SkillShopItem {
 public:
  SkillShopItem(int shopID, int pointGet, int diamondCost, BigNumber goldCost, float goldCostX,
                SkillpointType pointType)
      : _shopID(shopID),
        _pointGet(pointGet),
        _diamondCost(diamondCost),
        _goldCost(goldCost),
        _goldCostX(goldCostX),
        _pointType(pointType) {}

  [[nodiscard]] int shopID() const { return _shopID; }
  [[nodiscard]] int pointGet() const { return _pointGet; }
  [[nodiscard]] int diamondCost() const { return _diamondCost; }
  // The opening price; `ResearchDataMgr::GetGoldCost` knows what the player pays now.
  [[nodiscard]] const BigNumber& goldCost() const { return _goldCost; }
  [[nodiscard]] float goldCostX() const { return _goldCostX; }
  [[nodiscard]] SkillpointType pointType() const { return _pointType; }

 private:
  int _shopID;
  int _pointGet;
  int _diamondCost;
  BigNumber _goldCost;
  float _goldCostX;
  SkillpointType _pointType;
};

class SkillItemInfo {
 public:
  struct Cost {
    SkillpointType type{};
    int points = 0;
  };
  struct Effect {
    ResearchPromote type = ResearchPromote::None;
    float percent = 0;
  };
  struct Condition {
    int skillID = 0;
    int level = 0;
  };

  SkillItemInfo(int skillID, int level, Cost cost, Effect effect, Condition condition)
      : _skillID(skillID), _level(level), cost_(cost), effect_(effect), condition_(condition) {}

  [[nodiscard]] int skillID() const { return _skillID; }
  [[nodiscard]] int level() const { return _level; }
  [[nodiscard]] SkillpointType costType() const { return cost_.type; }
  [[nodiscard]] int costValue() const { return cost_.points; }
  // The skill that comes first and the level it must have. Every player meets skill 0 at level 0.
  [[nodiscard]] int condSkillID() const { return condition_.skillID; }
  [[nodiscard]] int confSkillLevel() const { return condition_.level; }
  // The skill's whole effect at this level, in percent.
  [[nodiscard]] float effectValue() const { return effect_.percent; }
  [[nodiscard]] ResearchPromote effectType() const { return effect_.type; }

 private:
  int _skillID;
  int _level;
  Cost cost_;
  Effect effect_;
  Condition condition_;
};

}  // namespace lw
