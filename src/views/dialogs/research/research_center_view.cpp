/*
 * Builds the tree by placing a skill node at each prepared position, and keeps the nodes by skill
 * id so that a selection can be moved between them. Choosing a skill slides the detail panel in,
 * hands it the id and marks the node; hiding the panel selects skill 0, which stands for none. The
 * point counters follow the change event for as long as the window listens.
 */
#include "views/dialogs/research/research_center_view.h"

#include "core/big_number.h"
#include "data/state/research_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/anim/tween.h"
#include "engine/ui/text.h"
#include "views/dialogs/research/research_center_bottom_view.h"
#include "views/dialogs/research/skill_item_view.h"
#include "views/game_sound_manager.h"
#include "views/view_manager.h"

namespace lw {
namespace {

constexpr float kSlideSeconds = 0.5F;

}  // namespace

void ResearchCenterView::OnEnable() {
  Listen(ZGameDataMgr::_researchMgr().ChangePointNum, &ResearchCenterView::RefreshPoints);
  RefreshPoints();
}

void ResearchCenterView::OnFirstUpdate() {
  // Taken before any slide, since both ends of the travel are measured from it. A rest at -100
  // gives a shown position of 60.
  panelRest_ = infoPanel->position().y;
  for (const auto& position : skillParents) {
    auto& node = *position->Instantiate(skillItem).Get<SkillItemView>();
    // The id comes from the `SkillID` component on the position, so the layout decides which skill
    // stands where.
    node.skillID = position->Get<SkillID>()->skillid;
    skillItems[node.skillID] = node;
  }
}

void ResearchCenterView::RefreshPoints() {
  // Whole research trees cost a few hundred points; a count too long for its counter, as only a damaged save
  // brings, is shown with a unit so that it still fits.
  constexpr int kMostShownWhole = 999'999;
  const auto points = [](SkillpointType colour) {
    const int count = ZGameDataMgr::_researchMgr().GetSkillpointValue(colour);
    return count > kMostShownWhole ? BigNumber(count).ToString() : std::to_string(count);
  };
  greenPointValue->SetText(points(SkillpointType::green));
  redPointValue->SetText(points(SkillpointType::red));
  bluePointValue->SetText(points(SkillpointType::blue));
}

void ResearchCenterView::ShowInfo(int skillID) {
  SlidePanel(true);
  infoPanel->Get<ResearchCenterBottomView>()->SetSkillID(skillID);
  Select(skillID);
}

void ResearchCenterView::HideInfo() {
  SlidePanel(false);
  Select(0);
}

void ResearchCenterView::SlidePanel(bool in) {
  // Asking for the side that the panel is already on, or moving to, does nothing, so choosing
  // another skill does not restart the slide.
  if (std::exchange(showFlag, in) == in) return;
  // A slide still under way would pull against the new one. The new one starts from wherever the
  // panel is now.
  tween::Kill(*infoPanel);
  tween::MoveY(*infoPanel, panelRest_ + (in ? kPanelTravel : 0), kSlideSeconds);
}

void ResearchCenterView::Select(int skillID) {
  // Looked up with `contains` first, because `[]` on a map would add an empty handle for an id
  // without a node, such as 0.
  if (skillItems.contains(selectSkillID)) skillItems[selectSkillID]->Unselected();
  selectSkillID = skillID;
  if (skillItems.contains(selectSkillID)) skillItems[selectSkillID]->Selected();
}

void ResearchCenterView::ResetClick() { soundManager()->SoundUIClick(); }

void ResearchCenterView::OpenSkillpointShop() { viewManager()->OpenShopView(ShopType::SkillPoint); }

}  // namespace lw
