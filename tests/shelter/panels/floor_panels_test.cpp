/*
 * Drives the panels that belong to a floor: upgrading, unlocking, countdowns, sending survivors
 * and forging. Each test opens a panel through its controller, presses the real buttons or cells,
 * and then compares what the view shows with the store and the floor records. Many of them first
 * provoke a refusal and check that nothing was spent or moved, then meet the condition and try
 * again. The two fixture classes add helpers for choosing a floor and for reading the recipe list.
 */
#include "shelter/panels/floor_data_view.h"
#include "shelter/panels/floor_time_info_view.h"
#include "shelter/panels/forge_view.h"
#include "shelter/panels/radio_view.h"
#include "shelter/panels/select_floor_view.h"
#include "shelter/panels/unlock_view.h"
#include "support/panel_fixture.h"

namespace lw::test {
namespace {

using namespace shelter;
using Crew = std::vector<ObjectID>;

using FloorPanels = PanelFixture;

TEST_F(FloorPanels, AnUpgradeIsPaidWholeOrNotAtAll) {
  FloorDataView::Instance()->InitData(kPower);
  const UI_FloorDataView& view = *FloorDataView::Instance()->_UI_FloorDataView;
  EXPECT_EQ(view.productRow.current->text() + ">" + view.productRow.upgrade->text(), "100>200");

  Press(*view.btn_upgrade);
  EXPECT_EQ(view.t_title->text(), "Power Plant Lv. 2");
  EXPECT_EQ(Held(kFoods), 920);
  EXPECT_EQ(store().GetObj(StoreHouse::ID_TotalElecCapacity), 4000);
  EXPECT_EQ(view.costRows[0].text->text(), "140");

  // Spending 900 water leaves too little for the next upgrade, while the 920 food would still
  // cover its price of 140.
  ASSERT_EQ(store().UseObj(kWaters, 900), ErrDefine::NONE);
  Press(*view.btn_upgrade);
  EXPECT_EQ(Notice(), "Not enough resources");
  EXPECT_EQ(record(kPower).Level, 2);
  // Food could have been paid, so an unchanged 920 shows that all costs are checked before the
  // first is taken.
  EXPECT_EQ(Held(kFoods), 920);
  EXPECT_EQ(view.costRows[0].mark->sprite(), hub().rightIcon);
  EXPECT_EQ(view.costRows[1].mark->sprite(), hub().wrongIcon);

  // The level is written straight into the record, which spares the test from paying for each step
  // on the way.
  record(kPower).Level = FloorDataView::Instance()->maxLevel;
  EXPECT_EQ(FloorDataView::Instance()->Upgrade(), ErrDefine::Err_MaxLevel);
  const LevelStep capacity = FloorDataView::Instance()->GetCapacity();
  // At the top level there is no next value, so both columns show the same figure.
  EXPECT_EQ(capacity.current, capacity.upgrade);
}

TEST_F(FloorPanels, UnlockingSpendsEveryConditionOnce) {
  constexpr int kNext = kWorkshop + 1;
  // The fraction is there to be cut: 10.9 food costs 10, which leaves 990 of 1000 at the end. The
  // person is the condition that cannot be met yet.
  hub().unlockFloorData.conds[kNext].single = {{ObjCate::Foods, 10.9F}, {ObjCate::Person, 1}};
  UnlockView::Instance()->InitData(kNext);
  const UI_UnlockView& view = *UnlockView::Instance()->_UI_UnlockView;
  EXPECT_EQ(view.condRows[0].mark->sprite(), view.sp_right);
  EXPECT_EQ(view.condRows[1].mark->sprite(), view.sp_wrong);
  EXPECT_FALSE(view.condRows[2].root->active());

  Press(*view.btn_unlock);
  EXPECT_TRUE(hub().IsDialogEnable);
  // The food condition was met but the other was not, so the refused attempt must not take the
  // food.
  EXPECT_EQ(Held(kFoods), 1000);

  store().AddObj(StoreHouse::ID_Person, 1);
  Press(*view.btn_unlock);
  EXPECT_FALSE(hub().IsDialogEnable);
  EXPECT_EQ(record(kNext).state, FloorState::Idle);
  // A repeated call is refused by the floor's state, before it can charge a second time.
  EXPECT_EQ(UnlockView::Instance()->Unlock(), ErrDefine::Err_FloorState);
  EXPECT_EQ(Held(kFoods), 990);
}

TEST_F(FloorPanels, CountdownsRunWhileTheirPanelsAreOpen) {
  Staff(kPower);
  FloorTimeInfoView::Instance()->InitData(kPower);
  Wait(5.5F);
  EXPECT_EQ(FloorTimeInfoView::Instance()->_UI_FloorTimeInfoView->t_time->text(), "00m : 14s");

  RadioView::Instance()->Init();
  const UI_RadioView& radio = *RadioView::Instance()->_UI_RadioView;
  Wait(10);
  EXPECT_EQ(radio.t_time->text(), "01m : 44s");
  EXPECT_EQ(radio.btn_search->face->sprite().Name(), "lockedBg");
  // The text above leaves less than 105 seconds, so this wait runs the search out while the panel
  // stays open.
  Wait(105);
  EXPECT_FALSE(radio.t_time->object().active());
  EXPECT_EQ(radio.btn_search->face->sprite().Name(), "harvestBg");
}

class FloorChoice : public PanelFixture {
 protected:
  // The cells stand in floor order, so the floor's index also picks the cell to press.
  void Send(const Role& who, int floorIndex) {
    SelectFloorView::Instance()->Init(who.roleID);
    Press(*CellsOf<FloorScrollCell>(SelectFloorView::Instance()->_UI_SelectFloorView->list).at(floorIndex));
  }
  // By floor, as the floors tell it; the survivors' records must agree.
  std::vector<Crew> Crews() {
    std::vector<Crew> crews;
    std::map<ObjectID, int> floorOf;
    for (int i = 0; i <= kWorkshop; ++i) {
      crews.push_back(record(i).l_role);
      // Sorting makes two snapshots equal when the same survivors are on the same floors, whatever
      // order they were put there in.
      std::ranges::sort(crews.back());
      for (const ObjectID id : crews.back()) EXPECT_TRUE(floorOf.emplace(id, i).second) << "on two floors";
    }
    for (const auto& each : hub().s_roleData.l_roleData) {
      // A survivor on no floor must carry -1. This catches a move that updates only the floor or
      // only the survivor.
      EXPECT_EQ(each->indexRoleInFloor, floorOf.contains(each->roleID) ? floorOf[each->roleID] : -1);
    }
    return crews;
  }
};

TEST_F(FloorChoice, ARefusedMoveChangesNothing) {
  const Role& worker = Staff(kPower);
  const Role& rider = Recruit();
  const Role& secondRider = Recruit();
  const Role& recruit = Recruit();
  Send(rider, kFood);
  Send(secondRider, kFood);
  const std::vector<Crew> before = Crews();
  // Riders hold their places from the moment they are sent, so the floor is already full while
  // both are on the way.
  ASSERT_EQ(before[kFood].size(), 2U);

  // Each case breaks one rule for a move. The last field tells whether the panel stays open for
  // another choice after the refusal.
  const struct {
    const char* why;
    const Role& who;
    int floor;
    bool staysOpen;
  } cases[] = {{"the same floor", worker, kPower, true},
               {"a floor without places", worker, kRadio, false},
               {"already riding", rider, kWater, false},
               {"a swap with a rider", worker, kFood, true},
               {"displacing a rider", recruit, kFood, true}};
  for (const auto& refused : cases) {
    SCOPED_TRACE(refused.why);
    // The notice is cleared first, so that a message from the previous case cannot pass for this
    // one.
    MessageManager::Instance()->_UiMessageManager->SetMessage("");
    Send(refused.who, refused.floor);
    EXPECT_NE(Notice(), "");
    EXPECT_EQ(hub().IsDialogEnable, refused.staysOpen);
    EXPECT_EQ(Crews(), before);
    EXPECT_EQ(record(kPower).state, FloorState::Work);
  }
}

TEST_F(FloorChoice, AFullFloorSwapsOrDisplacesAnOccupant) {
  Staff(kPower);
  Staff(kPower);
  const Role& mover = Staff(kWater);
  Send(mover, kPower);
  EXPECT_EQ(mover.localData->indexRoleInFloor, kPower);
  // The mover took a place on the full power floor and one of its occupants took the place left on
  // the water floor, so neither crew changed in size.
  EXPECT_EQ(Crews()[kWater].size(), 1U);
  // Riders cannot be displaced, so the swapped survivors need time to arrive before the next move.
  Wait(30);

  const Crew occupants = Crews()[kPower];
  const Role& recruit = Recruit();
  Send(recruit, kPower);
  const std::vector<Crew> after = Crews();
  ASSERT_EQ(after[kPower].size(), 2U);
  // The crew is sorted by ID and the recruit is expected to have the highest, which leaves the
  // occupant who stayed at the front.
  EXPECT_EQ(after[kPower].back(), recruit.roleID);
  // If the first of the old pair is still there, the second had to go, and the other way round.
  const ObjectID displaced = occupants[after[kPower].front() == occupants[0] ? 1 : 0];
  EXPECT_EQ(role(displaced).localData->roleState, RoleState::Idle);

  QuitAndRestart();
  EXPECT_EQ(Crews(), after);
}

class ForgePanels : public PanelFixture {
 protected:
  std::vector<ForgeScrollCell*> Open() {
    ForgeView::Instance()->Init(kWorkshop);
    return Cells();
  }
  static UI_ForgeView& view() { return *ForgeView::Instance()->_UI_ForgeView; }
  // The cells are fetched anew on each call, because opening the panel or changing the tab can
  // fill the list differently.
  static std::vector<ForgeScrollCell*> Cells() { return CellsOf<ForgeScrollCell>(view().list); }
};

TEST_F(ForgePanels, ListsWhatCanBePaidFirst) {
  EXPECT_EQ(Open()[0]->text_t_name->text(), "Machete");
  store().AddMany(kCanvas, 150);
  store().AddMany(kWire, 1);
  const std::vector<ForgeScrollCell*> cells = Open();
  // One canvas is enough for the jacket, so it moves ahead of the machete, which cannot be paid
  // for yet. The 150 in stock are shown as 99+.
  EXPECT_EQ(cells[0]->text_t_name->text(), "Canvas Jacket");
  EXPECT_EQ(cells[0]->text_t_cond1->text(), "99+/1");
  EXPECT_EQ(cells[1]->text_t_cond1->text(), "0/1");
  EXPECT_EQ(cells[1]->text_t_cond1->color, (Color{1, 0, 0}));

  Press(*view().btn_weapon);
  std::vector<int> materialRows;
  for (const ForgeScrollCell* cell : Cells()) {
    // The first material is counted without a look, and each further text that is active adds one.
    materialRows.push_back(1 + cell->text_t_cond2->object().active() + cell->text_t_cond3->object().active());
  }
  EXPECT_EQ(materialRows, (std::vector{1, 2, 3}));
}

TEST_F(ForgePanels, KeepsTheOrderInWhichTheRecipesAreListed) {
  ForgeData& table = hub().forgeData;
  std::ranges::reverse(table.forgeNodes);
  table.Init();
  Open();
  const auto& rows = ForgeView::Instance()->forgeNodes;
  ASSERT_EQ(rows.size(), table.forgeNodes.size());
  // Nothing is in stock, so no recipe outranks another and the reversed order must survive the
  // sorting. The rows point into the table itself, which is why addresses are compared.
  for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], &table.forgeNodes[i]) << i;
}

TEST_F(ForgePanels, AJobTakesItsMaterialsAndCancellingReturnsThem) {
  const ForgeData::ForgeNode& machete = *hub().forgeData.GetForgeInfo_ObjID(kMachete);
  Open();
  // The design is checked before the materials, so this error comes first although both are
  // lacking.
  EXPECT_EQ(ForgeView::Instance()->Forge(machete), ErrDefine::Err_NotFoundDisignDraw);
  store().AddMany(kMachetePlan, 1);
  EXPECT_EQ(ForgeView::Instance()->Forge(machete), ErrDefine::Err_NotEnough);
  EXPECT_TRUE(hub().IsDialogEnable);

  store().AddMany(kScrap, 2);
  Press(*Open()[0]);
  EXPECT_EQ(ForgeView::Instance()->Forge(machete), ErrDefine::Err_ExistInForge);
  EXPECT_EQ(Held(kScrap), 1);
  // The job uses up one scrap but not the design, and the refused second job takes nothing.
  EXPECT_EQ(Held(kMachetePlan), 1);

  FloorTimeInfoView::Instance()->InitData(kWorkshop);
  Press(*FloorTimeInfoView::Instance()->_UI_FloorTimeInfoView->btn_cancel);
  // The first cancel button only opens a panel that asks again; the job ends and the scrap comes
  // back with this second press.
  Press(*CancelForgeView::Instance()->_UI_CancelForgeView->btn_cancel);
  EXPECT_EQ(Held(kScrap), 2);
  EXPECT_FALSE(hub().IsDialogEnable);
}

}  // namespace
}  // namespace lw::test
