// What the research tree, its links and its detail panel all ask about a skill.
#pragma once

#include <string>

#include "data/config/skill_item.h"

namespace lw {

// The row of the level that the player would buy next; null at the top level.
[[nodiscard]] const SkillItemInfo* NextLevelOf(int skillID);
[[nodiscard]] bool IsPrerequisiteMet(const SkillItemInfo& row);
// The prerequisite is met, and the skill is not one that is still to come.
[[nodiscard]] bool IsWithinReach(const SkillItemInfo& row);
[[nodiscard]] bool HasPointsFor(const SkillItemInfo& row);

// An unknown colour counts as green.
[[nodiscard]] std::string ColourName(SkillpointType colour);
[[nodiscard]] std::string SkillpointIconPath(SkillpointType colour);
[[nodiscard]] std::string SkillLevelText(int level);

}  // namespace lw
