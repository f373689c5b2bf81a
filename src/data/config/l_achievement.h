// The tiers of every chain of achievements (table "achievement").
#pragma once

#include <map>
#include <memory>

#include "data/config/achievement_item.h"

namespace lw {

class CSVTable;

// One tier for each chain.
using AchievementTiers = std::map<AchievementType, std::shared_ptr<AchievementItem>>;

class LAchievement {
 public:
  static void LoadDataMgr();
  static void ParseAchievement(const CSVTable& table);

  // A fresh record without progress, or null when there is no such row.
  [[nodiscard]] static std::shared_ptr<AchievementItem> GetAchievementItem(int id);
  // Null also when the row belongs to another chain.
  [[nodiscard]] static std::shared_ptr<AchievementItem> GetAchievementItem(AchievementType type, int id);
  // A fresh record of every chain's first tier.
  [[nodiscard]] static AchievementTiers GetInitAchievementItems();
};

}  // namespace lw
