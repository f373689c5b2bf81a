// The packs of skill points (table "SkillpointsCost") and the levels of every skill (table "ResearchTree").
#pragma once

#include <span>

#include "data/config/skill_item.h"

namespace lw {

class CSVTable;

class LResearchManager {
 public:
  static void LoadDataMgr();
  static void ParseCostFile(const CSVTable& table);
  static void ParseResearchTreeFile(const CSVTable& table);

  // The packs, in file order.
  [[nodiscard]] static std::span<const SkillShopItem> GetSkillpointEnumerator();
  // Null when there is no such pack.
  [[nodiscard]] static const SkillShopItem* GetSkillShopItem(int shopID);

  // Null for level 0 and above the skill's top level. Rows last for the whole run.
  [[nodiscard]] static const SkillItemInfo* GetSkillItemInfo(int skillID, int level);
  // Green and 0 when there is no such row.
  [[nodiscard]] static SkillpointType GetCostType(int skillID, int level);
  [[nodiscard]] static int GetCostPoint(int skillID, int level);
};

}  // namespace lw
