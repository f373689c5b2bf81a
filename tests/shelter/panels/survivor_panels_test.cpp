/*
 * Covers the panels about survivors and their belongings: the list, the details with the skill
 * chart, the choice of equipment and the bag. The tests write to the survivors' records or the
 * store, open a panel and read the cells as the player would see them. Where a choice changes
 * something, the store and the worn slot are compared together, since an item has to be in exactly
 * one of them.
 */
#include "shelter/panels/assignment_role_manager_view.h"
#include "shelter/panels/bag_scroll_view.h"
#include "shelter/panels/role_list_view.h"
#include "shelter/panels/set_equip_view.h"
#include "support/panel_fixture.h"

namespace lw::test {
namespace {

using namespace shelter;

using SurvivorPanels = PanelFixture;

TEST_F(SurvivorPanels, TheListSortsStablyAndSurvivesBeingOpenedTwice) {
  for (const auto& [name, level] : {std::pair{"C", 5}, {"A", 1}, {"D", 1}, {"B", 5}}) {
    S_RoleDataNode& survivor = *Recruit().localData;
    survivor.roleName = name;
    survivor.level = level;
  }
  const UI_RoleListView& view = *RoleListView::Instance()->_UI_RoleListView;
  const auto names = [&view] {
    std::string all;
    for (const RoleScrollCell* cell : CellsOf<RoleScrollCell>(view.list)) all += cell->t_name->text();
    return all;
  };

  RoleListView::Instance()->Init();
  RoleListView::Instance()->Init();
  // Four names and not eight: the second opening replaces the cells of the first.
  EXPECT_EQ(names(), "ABCD");
  Press(*view.btn_level);
  // B and C share level 5, A and D level 1. Higher levels come first, and equals keep the name
  // order they had.
  EXPECT_EQ(names(), "BCAD");
  Press(*view.btn_state);
  // Nothing tells the four apart by state here, so the order by level has to stay as it was.
  EXPECT_EQ(names(), "BCAD");

  Press(*CellsOf<RoleScrollCell>(view.list)[1]);
  EXPECT_EQ(AssignmentRoleManagerView::Instance()->_UI_AssignmentRoleManagerView->t_title->text(), "C");
}

TEST_F(SurvivorPanels, TheDetailsChartSkillsAndFollowHealing) {
  const Role& survivor = Staff(kPower);
  survivor.localData->extraDataNodes.back().level = 4;  // Water, of five.
  survivor.localData->curHP = 7;
  AssignmentRoleManagerView::Instance()->InitData(survivor.localData);
  const auto& view = *AssignmentRoleManagerView::Instance()->_UI_AssignmentRoleManagerView;

  // Level 4 of five gives 0.8 on the last of six axes.
  EXPECT_EQ(view.chart->edgeWeights.Weights(), (std::vector<float>{0, 0, 0, 0, 0, 0.8F}));
  EXPECT_EQ(view.axisLabels.back()->text(), "Plumbing");
  EXPECT_EQ(view.t_level->text(), "1/50");
  Wait(11);
  // The panel was filled when the survivor had 7 points, so the 8 shows that it follows the record
  // while it is open.
  EXPECT_EQ(view.t_HP->text(), "8/" + std::to_string(survivor.baseHP));
}

TEST_F(SurvivorPanels, EquippingNeitherDuplicatesNorLosesAnItem) {
  const Role& survivor = Staff(kPower);
  const S_SlotData& slot = survivor.localData->arr_slot[S_RoleDataNode::kWeaponSlot];
  const float unarmed = survivor.averageAttack;
  store().AddMany(kAxe, 2);
  store().AddMany(kMachete, 1);
  AssignmentRoleManagerView::Instance()->InitData(survivor.localData);
  const auto& details = *AssignmentRoleManagerView::Instance()->_UI_AssignmentRoleManagerView;
  const UI_SetEquipView& choice = *SetEquipView::Instance()->_UI_SetEquipView;

  const struct {
    // Row 0 is the first axe while nothing is worn. Once something is, it takes the item off, and
    // the weapons start at row 1.
    int row, worn, axes, machetes, bonus;
  } steps[] = {{0, kAxe, 1, 1, 15}, {1, kAxe, 1, 1, 15}, {2, kMachete, 2, 0, 9}, {0, 0, 2, 1, 0}};
  // In every step the axes in store and in hand add up to two and the machetes to one. The second
  // step trades an axe for an axe, where a wrong order of taking and returning would show.
  for (const auto& step : steps) {
    Press(*details.btn_weapon);
    Press(*CellsOf<EquipScrollCell>(choice.list).at(step.row));
    EXPECT_EQ(slot.ObjID, step.worn);
    EXPECT_EQ(slot.ObjCount, step.worn == 0 ? 0 : 1);
    EXPECT_EQ(Held(kAxe), step.axes);
    EXPECT_EQ(Held(kMachete), step.machetes);
    // The bonus is the middle of the weapon's range: for the axe, 12 to 18 gives 15.
    EXPECT_EQ(survivor.averageAttack, unarmed + step.bonus);
  }

  Press(*details.btn_armor);
  // No armour was put into the store, so the panel shows its hint instead of an empty list.
  EXPECT_TRUE(choice.t_tips->object().active());
  EXPECT_TRUE(CellsOf<EquipScrollCell>(choice.list).empty());
}

TEST_F(SurvivorPanels, TheBagGroupsItsItemsAndRemembersItsTab) {
  store().AddMany(kScrap, 7);
  store().AddMany(kJacket, 1);
  store().AddMany(kAxe, 1);
  store().AddMany(kMachetePlan, 1);
  const UI_BagScrollView& view = *BagScrollView::Instance()->_UI_BagScrollView;
  const auto items = [&view] {
    std::string all;
    for (const BagScrollCell* cell : CellsOf<BagScrollCell>(view.list)) {
      all += cell->t_equipName->text() + cell->t_count->text();
      all += (cell->trans_attack->active() ? " " + cell->t_attackValue->text() : "") + ";";
    }
    return all;
  };

  BagScrollView::Instance()->Init();
  // The groups come in a fixed order that differs from the order of adding. Only the weapon shows
  // an attack range, and the machete's design is not listed at all.
  EXPECT_EQ(items(), "Fire Axe×1 12 ~ 18;Canvas Jacket×1;Scrap Iron×7;");
  Press(*view.btn_material);
  BagScrollView::Instance()->DisableHud();
  // Closing and opening again keeps the material tab, so the axe and the jacket stay hidden.
  BagScrollView::Instance()->Init();
  EXPECT_EQ(items(), "Scrap Iron×7;");
}

}  // namespace
}  // namespace lw::test
