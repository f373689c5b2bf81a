/*
 * Holds the skill point packs as a list and the skill levels in a map, and answers lookups from
 * both. Loading resets them together and then parses one table into each. The cost, effect and
 * condition of a level are each packed into one cell, which small readers split into a pair before
 * the row is stored. The two cost getters go through the same level lookup and supply defaults
 * when it finds nothing.
 */
#include "data/config/l_research_manager.h"

#include <map>
#include <utility>
#include <vector>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct ResearchTables {
  std::vector<SkillShopItem> _skillShopItemData;
  std::map<std::pair<int, int>, SkillItemInfo> _researchInfo;  // By skill and level.
};

ResearchTables& Tables() { return RunState<ResearchTables>(); }

SkillItemInfo::Cost ReadCost(const CSVDataObject& row) {
  const CompoundCell cell(row, "Cost");
  // A cell that fails this test gives a value-initialized cost, and the row is still stored.
  // Effects and conditions are treated alike, so a level may go without any of them.
  if (!cell.HasParts(2)) return {};
  return {static_cast<SkillpointType>(cell.Int(0)), cell.Int(1)};
}

SkillItemInfo::Effect ReadEffect(const CSVDataObject& row) {
  const CompoundCell cell(row, "Effect");
  if (!cell.HasParts(2)) return {};
  // The amount is read as a float, so an effect can be a fraction, whereas costs and conditions
  // use whole numbers.
  return {static_cast<ResearchPromote>(cell.Int(0)), cell.Float(1)};
}

SkillItemInfo::Condition ReadCondition(const CSVDataObject& row) {
  const CompoundCell cell(row, "Condition");
  if (!cell.HasParts(2)) return {};
  return {cell.Int(0), cell.Int(1)};
}

}  // namespace

void LResearchManager::LoadDataMgr() {
  // Both tables demand new keys, so rows kept from an earlier load would make the same rows fail.
  Tables() = {};
  ReadTable("SkillpointsCost", ParseCostFile, {" ParseCostFile "});
  ReadTable("ResearchTree", ParseResearchTreeFile,
            {" ParseResearchTreeFile ", "   ResearchTree  表配置错误  "});
}

void LResearchManager::ParseCostFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int id = row.Int("ShopID");
    RequireNewKey(!GetSkillShopItem(id), row, "ShopID");
    Tables()._skillShopItemData.emplace_back(
        id, row.Int("SkillpointGet"), row.Int("DiamondCost"), ReadAmount(row, "GoldCost", "GoldCostUnits"),
        row.Float("GoldCostX"), row.Enum("SkillpointType", SkillpointType::green, SkillpointType::blue));
  }
}

void LResearchManager::ParseResearchTreeFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Lines()) {
    const SkillItemInfo info(row.Int("SkillID"), row.Int("Level"), ReadCost(row), ReadEffect(row),
                             ReadCondition(row));
    // The key is the pair, so level 1 of skill 3 and level 1 of skill 4 can both be stored, while
    // a second level 1 of skill 3 is a duplicate. Rows may come in any order.
    RequireNewKey(Tables()._researchInfo.insert({{info.skillID(), info.level()}, info}).second, row, "Level");
  }
}

std::span<const SkillShopItem> LResearchManager::GetSkillpointEnumerator() {
  return Tables()._skillShopItemData;
}

const SkillShopItem* LResearchManager::GetSkillShopItem(int shopID) {
  for (const SkillShopItem& pack : Tables()._skillShopItemData) {
    // This address lies inside a vector and holds until the next load or parsed pack.
    if (pack.shopID() == shopID) return &pack;
  }
  return nullptr;
}

const SkillItemInfo* LResearchManager::GetSkillItemInfo(int skillID, int level) {
  return FindValue(Tables()._researchInfo, {skillID, level});
}

SkillpointType LResearchManager::GetCostType(int skillID, int level) {
  const SkillItemInfo* info = GetSkillItemInfo(skillID, level);
  // The result for an absent row looks just like that of a row that costs green points. Callers
  // that must tell them apart, for example at the top level, need GetSkillItemInfo and its null.
  return info ? info->costType() : SkillpointType::green;
}

int LResearchManager::GetCostPoint(int skillID, int level) {
  const SkillItemInfo* info = GetSkillItemInfo(skillID, level);
  return info ? info->costValue() : 0;
}

}  // namespace lw
