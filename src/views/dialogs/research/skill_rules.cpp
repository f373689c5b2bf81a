/*
 * Answers questions about a skill from its table rows and the player's current levels and points.
 * Nothing is cached, so each answer holds only until the next purchase.
 */
#include "views/dialogs/research/skill_rules.h"

#include "data/config/l_research_manager.h"
#include "data/state/research_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw {

const SkillItemInfo* NextLevelOf(int skillID) {
  // A skill at level 0 gets the row of level 1; past the last row the lookup gives null.
  return LResearchManager::GetSkillItemInfo(skillID, ZGameDataMgr::_researchMgr().GetSkillLevel(skillID) + 1);
}

bool IsPrerequisiteMet(const SkillItemInfo& row) {
  // Reaching the required level is enough: a row that asks for level 3 is met at 3.
  return ZGameDataMgr::_researchMgr().GetSkillLevel(row.condSkillID()) >= row.confSkillLevel();
}

bool IsWithinReach(const SkillItemInfo& row) {
  return IsPrerequisiteMet(row) && row.effectType() != ResearchPromote::None;
}

bool HasPointsFor(const SkillItemInfo& row) {
  // Only points of the row's own colour count.
  return ZGameDataMgr::_researchMgr().GetSkillpointValue(row.costType()) >= row.costValue();
}

std::string ColourName(SkillpointType colour) {
  if (colour == SkillpointType::red) return "red";
  return colour == SkillpointType::blue ? "blue" : "green";
}

std::string SkillpointIconPath(SkillpointType colour) {
  if (colour == SkillpointType::red) return "Icon/icon_skillpoint_2";
  return colour == SkillpointType::blue ? "Icon/icon_skillpoint_3" : "Icon/icon_skillpoint_1";
}

std::string SkillLevelText(int level) { return "LV." + std::to_string(level); }

}  // namespace lw
