// The player's research: skill points held, skills learnt, and the coin prices of points, which rise with
// every purchase. Prices, prerequisites and top levels are checked by the dialogs.
#pragma once

#include <map>

#include "core/big_number.h"
#include "data/config/skill_item.h"
#include "data/state/data_interface.h"
#include "engine/scene/event.h"

namespace lw {

class ResearchDataMgr : public DataInterface {
 public:
  void LoadDataMgr() override;
  void SaveDataMgr() override;

  [[nodiscard]] int GetSkillpointValue(SkillpointType type) const;
  void MinusSkillPoint(SkillpointType type, int value);
  // Grants the pack's points; the caller has taken the price.
  void BuySkillPoint(const SkillShopItem& info, bool isGold);
  // The table's price for the first two purchases, then `goldCostX` times more for each.
  [[nodiscard]] BigNumber GetGoldCost(const SkillShopItem& info) const;

  // 0 for a skill not yet learnt.
  [[nodiscard]] int GetSkillLevel(int skillID) const;
  void UpgradeSkill(int skillID);
  // What research adds to the income of one mine, in percent.
  [[nodiscard]] float GetSkillBuff(ResearchPromote promote) const;

  Event<> ChangePointNum;
  Event<> LevelUpEvent;

 private:
  void OnNumChanged() { ChangePointNum(); }
  void OnLevelUp() { LevelUpEvent(); }

  std::map<int, BigNumber> _sellPriceInfos;
  std::map<SkillpointType, int> _pointCounts;
  std::map<int, int> _skillLevels;
};

}  // namespace lw
