/*
 * Shows one skill at a time, in two steps that go together: `Draw` sets up what depends on the
 * selection alone, and `Refresh` fills in what depends on the skill's level. `Refresh` also runs
 * on every level-up event, and keeps in `nextLevelInfo` the row that the button would buy.
 * `BtnClick` spends against that row, so it must stay in step with `skillID`.
 */
#include "views/dialogs/research/research_center_bottom_view.h"

#include "core/localize.h"
#include "core/numbered.h"
#include "data/config/l_research_manager.h"
#include "data/state/research_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "views/dialogs/research/skill_item_view.h"
#include "views/dialogs/research/skill_rules.h"
#include "views/game_sound_manager.h"
#include "views/punch.h"
#include "views/view_manager.h"

namespace lw {

void ResearchCenterBottomView::OnEnable() {
  Listen(ZGameDataMgr::_researchMgr().LevelUpEvent, &ResearchCenterBottomView::Refresh);
}

void ResearchCenterBottomView::OnFirstUpdate() {
  Draw();
  Refresh();
}

void ResearchCenterBottomView::SetSkillID(int id) {
  // Choosing the same skill again keeps the node that is already there instead of building a new
  // one.
  if (std::exchange(skillID, id) == id) return;
  Draw();
  Refresh();
}

// Switches the button on for any selected skill; the `Refresh` that follows decides whether it
// stays, so the order of the two matters.
void ResearchCenterBottomView::Draw() {
  const bool selected = skillID != 0;
  idleImg->object().SetActive(!selected);
  itemParent->SetActive(selected);
  btn->SetActive(selected);
  if (!selected) return skillDes->SetText(Localize("ResearchDes"));

  costImg->SetSprite(SkillpointIconPath(LResearchManager::GetCostType(skillID, 1)));
  // The old node goes first, so that the parent holds one at most. The new one draws itself at its
  // first update and needs its `skillID` by then.
  if (go) go->Destroy();
  go = itemParent->Instantiate(item);
  go->Get<SkillItemView>()->skillID = skillID;
}

void ResearchCenterBottomView::Refresh() {
  const int level = ZGameDataMgr::_researchMgr().GetSkillLevel(skillID);
  nextLevelInfo = NextLevelOf(skillID);
  // Hidden before the cases are told apart, since only `OfferUnlock` may show it again.
  condText->object().SetActive(false);
  if (nextLevelInfo) costText->SetText(std::to_string(nextLevelInfo->costValue()));

  // A row for the current level means that the skill is already learnt. Without one, a row for the
  // next level makes it a first purchase, and with neither the texts stay as they are.
  if (const SkillItemInfo* now = LResearchManager::GetSkillItemInfo(skillID, level)) {
    OfferUpgrade(*now);
  } else if (nextLevelInfo) {
    OfferUnlock(*nextLevelInfo);
  }
}

void ResearchCenterBottomView::OfferUpgrade(const SkillItemInfo& now) {
  // At the top level there is no next row, so the button goes and the text says that the maximum
  // is reached.
  btn->SetActive(nextLevelInfo != nullptr);
  btnText->SetText(Localize("Upgrade"));
  const std::string outlook = nextLevelInfo ? Localize("SkillNextEffect", nextLevelInfo->effectValue())
                                            : Localize("ResearchMaxLevel");
  skillDes->SetText(EffectOf(now) + "\n<color=red>" + outlook + "</color>");
}

void ResearchCenterBottomView::OfferUnlock(const SkillItemInfo& first) {
  btn->SetActive(IsWithinReach(first));
  // A skill still to come has no effect to describe. `IsWithinReach` has already turned its button
  // off above.
  if (first.effectType() == ResearchPromote::None) return skillDes->SetText(Localize("SkillToBeOpen"));
  btnText->SetText(Localize("Unlock"));
  skillDes->SetText(EffectOf(first));
  condText->object().SetActive(!IsPrerequisiteMet(first));
  condText->SetText(Localize("SkillCondition", first.confSkillLevel()));
}

std::string ResearchCenterBottomView::EffectOf(const SkillItemInfo& row) const {
  return Localize(Numbered("SkillEffectDes", skillID), row.effectValue());
}

void ResearchCenterBottomView::BtnClick() {
  soundManager()->SoundUIClick();
  // Null at the top level, or with no skill to buy.
  if (!nextLevelInfo) return;
  if (!HasPointsFor(*nextLevelInfo)) return viewManager()->ShowPrompt(Localize("NoEnoughSkillpoint"));
  ResearchDataMgr& research = ZGameDataMgr::_researchMgr();
  // Type and cost are read before the upgrade, because a level-up event makes `Refresh` point
  // `nextLevelInfo` at the following row.
  research.MinusSkillPoint(nextLevelInfo->costType(), nextLevelInfo->costValue());
  research.UpgradeSkill(skillID);
  Punch(*itemParent);
}

}  // namespace lw
