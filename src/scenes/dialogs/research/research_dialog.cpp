// The research window. Its tree has a row for each mine and a column for each colour of point; the links come
// from the table's prerequisites.
#include <cmath>
#include <glm/trigonometric.hpp>

#include "core/numbered.h"
#include "data/config/l_research_manager.h"
#include "scenes/dialogs/dialogs.h"
#include "scenes/kit/kit.h"
#include "views/dialogs/map/mine_names.h"
#include "views/dialogs/research/research_center_bottom_view.h"
#include "views/dialogs/research/research_center_view.h"
#include "views/dialogs/research/skill_item_view.h"
#include "views/dialogs/research/skill_rules.h"

namespace lw {
namespace {

using namespace kit;
using namespace theme;
using Motion = IdleMotion::Kind;

constexpr float kWidth = 600;
// The links are cut to fit this side and the info panel reserves it too, so nodes, pipes and panel
// change together.
constexpr float kNodeSide = 96;
// With the pitch below, the columns stand at x -118, 54 and 226, and the rows go down from y 284
// in steps of 140.
constexpr Vec2 kFirstNode{-118, 284};
constexpr Vec2 kNodePitch{172, -140};
constexpr std::array kColours{SkillpointType::green, SkillpointType::red, SkillpointType::blue};

// A skill's id is its mine's number followed by its colour's.
int SkillOf(MineType mine, SkillpointType colour) {
  // Mine 2 with colour 3 gives 23. `PlaceOf` takes the number apart again, so a colour has to stay
  // a single digit, and both count from 1.
  return static_cast<int>(mine) * 10 + static_cast<int>(colour);
}
// Integer division and remainder give row and column. Skill 23 is column 2, row 1, hence (-118 + 2
// * 172, 284 - 140) = (226, 144).
Vec2 PlaceOf(int skillID) { return kFirstNode + kNodePitch * Vec2(skillID % 10 - 1, skillID / 10 - 1); }

// The template serves twice: for the nodes of the tree and for the node shown in the info panel.
// Light and selection are made first and are larger than the node, so they show as a rim around
// the socket.
void BuildNode(Object& node) {
  node.Sized(kNodeSide, kNodeSide);
  auto& view = node.Add<SkillItemView>();
  view.lightImg = Picture(node, "lightImg", "Research/light", Inset(-22)).object();
  view.lightImg->Add<IdleMotion>(Motion::Throb, 0.07F, 1.3F);
  view.selectImg = Picture(node, "selectImg", "Research/select", Inset(-10)).object().SetActive(false);
  Picture(node, "socket", "Research/socket", Inset());
  view.skillBg = Picture(node, "skillBg", "", Inset());
  view.mineIcon = Picture(node, "mineIcon", "", At(0, 3, 74, 74));

  Object& panel = Box(node, "unlockPanel", Inset());
  view.levelBg = Picture(panel, "levelBg", "", Bottom(0, -14, 104, 28));
  for (int i = 0; i < SkillItemView::kStars; ++i) {
    // Centres the row of stars on the plate: three would stand at -18, 0 and 18.
    const float x = 18 * (static_cast<float>(i) - (SkillItemView::kStars - 1) / 2.0F);
    view.stars[i] = Picture(view.levelBg->object(), Numbered("star", i + 1), "", At(x, 0, 20, 20));
  }
  view.curLevel = Label(panel, "curLevel", Outlined(19, Align::Left), TopLeft(-4, -10, 66, 26));
  view.unlockPanel = panel;

  view.upgrageImg = Picture(node, "upgrageImg", "Icon/icon_upgrade", TopRight(-12, -10, 36, 36));
  view.upgrageImg->object().Add<IdleMotion>(Motion::Bob, 3.0F, 0.9F);
}

// Draws the link from a skill's prerequisite to the skill. The skill must have a prerequisite, as
// `PlaceOf` would turn 0 into a place outside the tree; `AddTree` checks this. The link is a point
// halfway between the two nodes, and its parts are centred on it.
void AddLink(Object& tree, const SkillItemInfo& skill) {
  const Vec2 from = PlaceOf(skill.condSkillID());
  const Vec2 span = PlaceOf(skill.skillID()) - from;
  const Vec2 middle = from + span / 2.0F;
  Object& link = Box(tree, Numbered("link", skill.skillID()), At(middle.x, middle.y, 0, 0));
  auto& view = link.Add<SkillLinkView>();
  view.skillID = skill.skillID();

  // Half a node is taken off and not a whole one, so each end slips 24 beneath its node. Along a
  // row, 172 - 48 = 124 bridges a gap of 76.
  Object& pipe = Panel(link, "pipe", "Research/link", Sized(glm::length(span) - kNodeSide / 2, 20)).object();
  // A link along a row gets 0 degrees, and one straight down, with a span of (0, -140), gets -90.
  pipe.SetRotation(glm::degrees(std::atan2(span.y, span.x)));
  // The lit pipe lies inside the plain one and turns with it. The requirement hangs on the link
  // instead, so its text stays upright.
  view.open = Panel(pipe, "open", "Research/link_open", Inset()).object();
  // Between two rows it keeps clear of the stars above it.
  view.requirement = Panel(link, "requirement", kPill, At(0, span.y == 0 ? 0 : -7, 58, 26)).object();
  Label(*view.requirement, "level", Outlined(16), Inset({4, 0, 4, 0}))
      .SetText(SkillLevelText(skill.confSkillLevel()));
}

// Makes the empty spot for a node, larger than the node so that it is easier to hit. Spots exist
// only for skills in the table, so an index in `skillParents` is no skill id; the `SkillID` on the
// object tells which one it is.
void AddPosition(Object& tree, ResearchCenterView& view, int skillID) {
  const Vec2 at = PlaceOf(skillID);
  Button& button = Tappable(Panel(tree, Numbered("skill", skillID), {}, At(at.x, at.y, 112, 112)));
  button.Calls(view, [&view, skillID] { view.SkillItemClick(skillID); });
  button.object().Add<SkillID>(skillID);
  view.skillParents.emplace_back(button.object());
}

void AddTree(Object& body, ResearchCenterView& view) {
  Image& board = Panel(body, "board", "Research/board", Top(0, 64, kWidth, 708));
  // A tap beside the nodes closes the info. The board is as large as the tree, so it must not
  // shrink when pressed.
  Tappable(board).Calls(view, &ResearchCenterView::HideInfo).pressedScale = 1;
  view.content = Box(body, "content", Top(0, 64, kWidth, 708));
  // The box is made before any spot, so the links stay beneath the nodes although both are created
  // in the same loop.
  Object& links = Box(*view.content, "links", Inset());

  for (const MineType mine : kAllMines) {
    // Every colour of a mine has the same y, so the first one is enough to find the row, even
    // where its skill is missing.
    const float y = PlaceOf(SkillOf(mine, kColours.front())).y;
    Picture(*view.content, "mine", MineIconPath(mine), At(-238, y + 12, 66, 66));
    Label(*view.content, "mineName", Outlined(16), At(-238, y - 36, 116, 24)).SetText(MineName(mine));
    for (const SkillpointType colour : kColours) {
      // The entry for level 1 stands for the skill here. A null means the table has no such skill,
      // and its cell stays empty.
      const SkillItemInfo* skill = LResearchManager::GetSkillItemInfo(SkillOf(mine, colour), 1);
      if (!skill) continue;
      AddPosition(*view.content, view, skill->skillID());
      // An id of 0 marks a skill without a prerequisite.
      if (skill->condSkillID() != 0) AddLink(links, *skill);
    }
  }
  view.skillItem = BuildNode;
}

void AddCounters(Object& body, ResearchCenterView& view) {
  // The return type is spelled out because a lambda would otherwise deduce `Text` by value and not
  // give back the text in the scene.
  const auto counter = [&body](const std::string& name, SkillpointType colour, float x) -> Text& {
    Object& pill = Panel(body, name + "Counter", kPill, TopLeft(x, 6, 112, 44)).object();
    Picture(pill, "icon", SkillpointIconPath(colour), Left(-18, 3, 56, 56));
    return Label(pill, name, Outlined(), Inset({36, 0, 12, 0}));
  };
  view.greenPointValue = counter("greenPointValue", SkillpointType::green, 12);
  view.redPointValue = counter("redPointValue", SkillpointType::red, 148);
  view.bluePointValue = counter("bluePointValue", SkillpointType::blue, 284);
  TextButton(body, "btnGetPoints", Tint::Amber, "ResearchGetPoints", TopRight(0, -2, 186, 62))
      .button.Calls(view, &ResearchCenterView::OpenSkillpointShop);
}

// It rests below its slot, which clips it.
Object& AddInfoPanel(Object& slot) {
  // `kPanelTravel` belongs to the view, which keeps the resting place in step with the distance
  // used there.
  Image& card = Panel(slot, "infoPanel", kCard, At(0, -ResearchCenterView::kPanelTravel, kWidth, 152));
  card.catchesTaps = true;
  Object& panel = card.object();
  auto& view = panel.Add<ResearchCenterBottomView>();
  view.idleImg = Picture(panel, "idleImg", "Icon/icon_research", Left(22, 6, kNodeSide, kNodeSide));
  // The node goes exactly where the idle picture is, so the two are alternatives. The view builds
  // it from the same template as the tree.
  view.itemParent = Box(panel, "itemParent", Left(22, 6, kNodeSide, kNodeSide));
  view.item = BuildNode;
  view.skillDes = Label(panel, "skillDes", Wrapped(Ink(22, Align::Left)), Inset({138, 10, 186, 16}));
  // The condition and the buy button take the same strip on the right, so the view is to show one
  // or the other.
  view.condText =
      Label(panel, "condText", Wrapped(Ink(kSmallSize, Align::Center, kWarning)), Right(14, 3, 164, 120));

  // Label, icon and price are all left empty, since they depend on the skill that is picked; the
  // view gets hold of each of them below.
  const PricedButton buy =
      PriceButton(panel, "btn", Tint::Green, "", "", Right(14, 3, 164, kPriceButtonHeight));
  view.btn = buy.button.Calls(view, &ResearchCenterBottomView::BtnClick).object();
  view.btnText = Named(buy.label, "btnText");
  view.costImg = Named(buy.icon, "costImg");
  view.costText = Named(buy.price, "costText");
  return panel;
}

}  // namespace

void AddResearchCenter(MainScene& main) {
  Object& window = main.AddWindow("research");
  const DialogParts dialog = Dialog(window, "ResearchTitle", kLargestDialog);
  auto& view = window.Add<ResearchCenterView>();

  AddTree(dialog.body, view);
  AddCounters(dialog.body, view);

  Object& slot = Box(dialog.body, "slot", Bottom(0, -4, kWidth, 156));
  slot.Add<Clip>();
  // The hint fills the slot while the info panel rests out of sight. The panel is added after it
  // and so slides over it.
  Object& hint = Panel(slot, "hint", kRow, Inset(10)).object();
  Picture(hint, "icon", "Icon/icon_research", Left(18, 0, 90, 90));
  Caption(hint, "ResearchDes", Wrapped(Ink(22, Align::Left)), Inset({126, 8, 16, 8}));
  view.infoPanel = AddInfoPanel(slot);

  dialog.close.Calls(view, &ResearchCenterView::Close);
  main.views.research = window;
}

}  // namespace lw
