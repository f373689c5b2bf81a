/*
 * Draws a node of the tree in layers: the look that depends on the skill alone once, the level and
 * its stars at each level-up, and the mark for an affordable upgrade whenever points or levels
 * change. Every node listens to level-ups, not just the upgraded one, because its own prerequisite
 * may have been the skill that rose. Links do the same for their open and closed states.
 */
#include "views/dialogs/research/skill_item_view.h"

#include "data/config/l_research_manager.h"
#include "data/state/research_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/research/skill_rules.h"

namespace lw {
namespace {

constexpr float kOutOfReachAlpha = 0.45F;

// Dereferenced without a check, so the skill must have a row for level 1.
const SkillItemInfo& FirstLevelOf(int skillID) { return *LResearchManager::GetSkillItemInfo(skillID, 1); }

}  // namespace

void SkillItemView::OnEnable() {
  ResearchDataMgr& research = ZGameDataMgr::_researchMgr();
  Listen(research.ChangePointNum, &SkillItemView::RefreshUpgradeMark);
  Listen(research.LevelUpEvent, &SkillItemView::RefreshLevel);
  // Points may have been bought while the window was closed.
  RefreshUpgradeMark();
}

void SkillItemView::OnFirstUpdate() {
  Draw();
  RefreshLevel();
}

void SkillItemView::Draw() {
  const SkillItemInfo& first = FirstLevelOf(skillID);
  const std::string colour = ColourName(first.costType());
  skillBg->SetSprite("Research/tech_item_bg_" + colour);
  levelBg->SetSprite("Research/star_bg_" + colour);
  // Skills without an effect yet share one picture in place of their own.
  const bool toCome = first.effectType() == ResearchPromote::None;
  mineIcon->SetSprite("Research/skill_" + (toCome ? "tobeopen" : std::to_string(skillID)));
}

void SkillItemView::RefreshLevel() {
  const int level = ZGameDataMgr::_researchMgr().GetSkillLevel(skillID);
  const bool learnt = level > 0;
  const bool withinReach = IsWithinReach(FirstLevelOf(skillID));
  unlockPanel->SetActive(learnt);
  // Lit means that the skill can be unlocked as far as its prerequisite goes; the points for it
  // are the business of the upgrade mark.
  lightImg->SetActive(!learnt && withinReach);
  // A learnt skill is never grey, even if its prerequisite is not met.
  mineIcon->grey = !learnt && !withinReach;
  skillBg->color.a = mineIcon->grey ? kOutOfReachAlpha : 1;
  curLevel->SetText(SkillLevelText(level));
  RefreshStars(level);
  // A new level changes this skill's price, and may open another skill.
  RefreshUpgradeMark();
}

void SkillItemView::RefreshStars(int level) {
  for (int i = 0; i < kStars; ++i) {
    // At level 3 the first star has 3 halves left and is whole, the second has 1 and is half, and
    // the third has -1 and is hidden. Level 10 fills all five.
    const int halves = level - 2 * i;
    stars[i]->object().SetActive(halves > 0);
    stars[i]->SetSprite(halves == 1 ? "Research/img_star_half" : "Research/img_star");
  }
}

void SkillItemView::RefreshUpgradeMark() {
  const SkillItemInfo* next = NextLevelOf(skillID);
  // `next` is tested first, since it is null at the top level and the other checks dereference it.
  upgrageImg->object().SetActive(next && HasPointsFor(*next) && IsWithinReach(*next));
}

void SkillLinkView::OnEnable() {
  Listen(ZGameDataMgr::_researchMgr().LevelUpEvent, &SkillLinkView::Refresh);
  Refresh();
}

void SkillLinkView::Refresh() {
  // Asks about the row of level 1, so the link tells whether the skill can be unlocked, whatever
  // later levels require.
  const bool met = IsPrerequisiteMet(FirstLevelOf(skillID));
  open->SetActive(met);
  requirement->SetActive(!met);
}

}  // namespace lw
