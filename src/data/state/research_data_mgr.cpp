/*
 * Keeps three maps: skill points by colour, coin prices by pack and levels by skill. A change
 * updates its map and then raises the event for points or levels; nothing is written until
 * SaveDataMgr. Loading replaces all three maps without raising either event, and checks packs and
 * skills against the research tables.
 */
#include "data/state/research_data_mgr.h"

#include "core/game_save_key.h"
#include "data/config/l_research_manager.h"
#include "data/map_lookup.h"
#include "data/saturating.h"
#include "data/state/save_string.h"

namespace lw {

int ResearchDataMgr::GetSkillpointValue(SkillpointType type) const {
  return ValueOrDefault(_pointCounts, type);
}

void ResearchDataMgr::MinusSkillPoint(SkillpointType type, int value) {
  // A colour never held gets no entry. Nothing stops the balance at 0, so the caller must know
  // that the points are there. The event is raised either way.
  if (int* points = FindValue(_pointCounts, type)) *points = SaturatingAdd(*points, -value);
  OnNumChanged();
}

void ResearchDataMgr::BuySkillPoint(const SkillShopItem& info, bool isGold) {
  if (isGold) {
    // The first purchase only records the table's price; each later one multiplies it. At a price
    // of 100 and a factor of 2 the player pays 100, 100, 200 and 400. The price moves here, so the
    // caller must read GetGoldCost before this call.
    const auto [price, isFirstPurchase] = _sellPriceInfos.emplace(info.shopID(), info.goldCost());
    if (!isFirstPurchase) price->second.MultiplyChange(info.goldCostX());
  }
  int& points = _pointCounts[info.pointType()];
  points = SaturatingAdd(points, info.pointGet());
  OnNumChanged();
}

BigNumber ResearchDataMgr::GetGoldCost(const SkillShopItem& info) const {
  const BigNumber* price = FindValue(_sellPriceInfos, info.shopID());
  return price ? *price : info.goldCost();
}

int ResearchDataMgr::GetSkillLevel(int skillID) const { return ValueOrDefault(_skillLevels, skillID); }

void ResearchDataMgr::UpgradeSkill(int skillID) {
  _skillLevels[skillID] = SaturatingAdd(GetSkillLevel(skillID), 1);
  OnLevelUp();
}

float ResearchDataMgr::GetSkillBuff(ResearchPromote promote) const {
  float percent = 0;
  for (const auto& [skillID, level] : _skillLevels) {
    // Only the row of the current level counts, not those of the levels below it. Rows add up: 10
    // and 15 percent make 25. A level without a row adds nothing.
    const SkillItemInfo* row = LResearchManager::GetSkillItemInfo(skillID, level);
    if (row && row->effectType() == promote) percent += row->effectValue();
  }
  return percent;
}

void ResearchDataMgr::LoadDataMgr() {
  _sellPriceInfos.clear();
  ReadRecords(GameSaveKey::_PLAYER_SKILLPOINT_SALEINFO_KEY, 3, [this](SaveRecord& record) {
    const int shopID = record.Int();
    const BigNumber price = record.Amount();
    record.Require(LResearchManager::GetSkillShopItem(shopID) != nullptr, "there is no such pack");
    record.Require(_sellPriceInfos.emplace(shopID, price).second, "the pack comes twice");
  });

  _pointCounts.clear();
  ReadRecords(GameSaveKey::_PLAYER_SKILLPOINT_INFO_KEY, 2, [this](SaveRecord& record) {
    const SkillpointType colour = record.Enum(SkillpointType::green, SkillpointType::blue);
    const int points = record.Int(0);
    record.Require(_pointCounts.emplace(colour, points).second, "the colour comes twice");
  });

  _skillLevels.clear();
  ReadRecords(GameSaveKey::_PLAYER_SKILLLEVEL_INFO_KEY, 2, [this](SaveRecord& record) {
    const int skillID = record.Int();
    const int level = record.Int(1);
    // Level 1 is looked up first just to tell an unknown skill from a known one with an impossible
    // level.
    record.Require(LResearchManager::GetSkillItemInfo(skillID, 1) != nullptr, "there is no such skill");
    record.Require(LResearchManager::GetSkillItemInfo(skillID, level) != nullptr,
                   "the skill has no such level");
    record.Require(_skillLevels.emplace(skillID, level).second, "the skill comes twice");
  });
}

void ResearchDataMgr::SaveDataMgr() {
  // Each map is stored as key and value, the order in which LoadDataMgr reads them.
  StorePairs(_sellPriceInfos, GameSaveKey::_PLAYER_SKILLPOINT_SALEINFO_KEY);
  StorePairs(_pointCounts, GameSaveKey::_PLAYER_SKILLPOINT_INFO_KEY);
  StorePairs(_skillLevels, GameSaveKey::_PLAYER_SKILLLEVEL_INFO_KEY);
}

}  // namespace lw
