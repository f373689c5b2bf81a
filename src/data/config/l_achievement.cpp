/*
 * Reads the achievement table into two maps in the run state: the rows by id, and the id of each
 * chain's first row. Lookups hand out copies, so progress made on a record never reaches the
 * table.
 */
#include "data/config/l_achievement.h"

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct AchievementTable {
  std::map<int, AchievementItem> _achievementInfos;
  std::map<AchievementType, int> firstTiers;
};

AchievementTable& Table() { return RunState<AchievementTable>(); }

}  // namespace

void LAchievement::LoadDataMgr() {
  // Emptied first, or loading again would meet its own ids as duplicates.
  Table() = {};
  ReadTable("achievement", ParseAchievement, {" ParseAchievement "});
}

void LAchievement::ParseAchievement(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const CompoundCell condition(row, "condition");
    // Rows whose condition doesn't have the two parts, type and target, are skipped.
    if (!condition.HasParts(2)) continue;
    const AchievementItem tier(row.Int("id"), static_cast<AchievementType>(condition.Int(0)),
                               BigNumber(condition.Double(1)), row.Int("rewardCount"),
                               row.Int("needAds") == 1, row.Int("PrizeID"));
    RequireNewKey(Table()._achievementInfos.emplace(tier.id(), tier).second, row, "id");
    // emplace keeps the entry already there, so the chain starts with its first row in table
    // order, not its lowest id.
    Table().firstTiers.emplace(tier.type(), tier.id());
  }
}

std::shared_ptr<AchievementItem> LAchievement::GetAchievementItem(int id) {
  const AchievementItem* row = FindValue(Table()._achievementInfos, id);
  return row ? std::make_shared<AchievementItem>(*row) : nullptr;
}

std::shared_ptr<AchievementItem> LAchievement::GetAchievementItem(AchievementType type, int id) {
  auto tier = GetAchievementItem(id);
  return tier && tier->type() == type ? tier : nullptr;
}

AchievementTiers LAchievement::GetInitAchievementItems() {
  AchievementTiers tiers;
  for (const auto& [type, id] : Table().firstTiers) tiers.emplace(type, GetAchievementItem(id));
  return tiers;
}

}  // namespace lw
