/*
 * Tests what the panels share: opening and closing with a fade, and the list that reuses its
 * cells. The modal tests use real panels and look at the hud, the fade and the hub's flag for an
 * open dialog. The list tests build a small scene of their own with a register, a pool of five
 * cells and one list. They read the result from the screen, by asking which cells lie at the edges
 * of the view.
 */
#include <set>

#include "engine/platform/log.h"
#include "scenes/kit/scrolling.h"
#include "shelter/framework/pool_register.h"
#include "shelter/panels/bag_scroll_view.h"
#include "shelter/panels/radio_view.h"
#include "shelter/panels/samples.h"
#include "support/panel_fixture.h"

namespace lw::test {
namespace {

using namespace shelter;

using ModalPanels = PanelFixture;

TEST_F(ModalPanels, OpeningOneClosesTheOther) {
  BagScrollView::Instance()->Init();
  WaitForFade();
  RadioView::Instance()->Init();
  EXPECT_TRUE(BagScrollView::Instance()->_UI_BagScrollView->isEnable) << "until it has faded";
  WaitForFade();

  EXPECT_FALSE(BagScrollView::Instance()->_UI_BagScrollView->_transHud->active());
  EXPECT_TRUE(RadioView::Instance()->_UI_RadioView->_transHud->active());
  // The bag finishes closing after the radio has opened, and its end must not clear the flag that
  // now stands for the radio.
  EXPECT_TRUE(hub().IsDialogEnable);

  Tap(Vec2(10, 200));
  EXPECT_FALSE(hub().IsDialogEnable) << "a tap beside a panel closes it";
}

TEST_F(ModalPanels, APanelOpenedAgainEndsUpVisible) {
  RadioView& radio = *RadioView::Instance();
  const UI_RadioView& view = *radio._UI_RadioView;
  for (const bool closedFirst : {false, true}) {
    // The second opening comes at once, in the middle of a fade, or after it. A fade-out that
    // outlives it would hide the panel again.
    for (const int frames : {0, 3, 30}) {
      SCOPED_TRACE(testing::Message() << "closed first: " << closedFirst << ", frames: " << frames);
      radio.Init();
      if (closedFirst) radio.DisableHud();
      Step(frames);
      radio.Init();
      WaitForFade();

      EXPECT_TRUE(view._transHud->active() && view.isEnable && hub().IsDialogEnable);
      // Alpha and scale must reach their exact end values, or an interrupted fade would leave the
      // panel pale or shrunken.
      EXPECT_EQ(view.fadeCanvas->alpha, 1);
      EXPECT_EQ(view._UIFrame->scale(), Vec3(1));
    }
  }
}

TEST_F(ModalPanels, AFadingPanelTakesNoSecondTap) {
  RadioView::Instance()->Init();
  const Button& search = *RadioView::Instance()->_UI_RadioView->btn_search;
  Press(search);
  // The first press starts the fade, and this tap hits the button while it is still on the screen.
  // A second survivor would mean that it counted.
  Tap(search.object());
  EXPECT_EQ(hub().s_roleData.l_roleData.size(), 1U);
}

template <class Controller, class View>
void ExpectToOpenAndClose(Object& window, Handle<View> Controller::*field) {
  auto& view = window.Add<View>();
  view._transHud = view._UIFrame = window.AddChild("hud").SetActive(false);
  view.fadeCanvas = view._transHud->template Add<CanvasGroup>();
  auto& controller = window.Add<Controller>();
  controller.*field = view;

  controller.EnableHud();
  EXPECT_TRUE(Hub().IsDialogEnable && view._transHud->active());
  controller.DisableHud();
  // Ends the fade at once; only then are the hud and the flags switched off.
  tween::Complete(*view.fadeCanvas);
  EXPECT_FALSE(Hub().IsDialogEnable || view._transHud->active() || view.isEnable);
}

TEST_F(ModalPanels, ThePatternsWorkAsTheyStand) {
  ExpectToOpenAndClose(AddRoot(), &BaseView::_UI_BaseView);
  ExpectToOpenAndClose(AddRoot(), &BaseFrameView::_UI_BaseFrameView);
  ExpectToOpenAndClose(AddRoot(), &ScrollView::_UI_ScrollView);
  ExpectToOpenAndClose(AddRoot(), &UpdateView::_UI_UpdateView);
}

// A view 400 high over cells 100 high, of which the pool has five and may make more.
class RecyclingLists : public testing::Test, public TestShelter {
 protected:
  // Four cells fill the view exactly, so the fifth is the one that can come in at one edge before
  // another leaves at the other.
  RecyclingLists() {
    Start([this](Scene& scene) {
      Object& root = scene.AddRoot("ui");
      list = kit::Viewport(root, "list", kit::Sized(400, 400)).Add<RecyclingList>();
      kit::FinishScrollPage(*list, 0);
      list->cellPoolID = PoolId::Scroll1;
      root.Add<PoolRegister>().poolData = {{PoolId::Scroll1, [this](Object& cell) { Build(cell); }, 5, true}};
    });
  }

  void Build(Object& cell) {
    // The counter rises only when the pool makes a new object, not when it lends an old one again.
    cell.Sized(100, 100).Add<ScrollIndexCallback1>().image = cell.Add<Image>();
    ++made;
  }
  // Those under the top and the bottom edge of the view.
  std::string EdgeCells() const {
    std::string names;
    // The view spans 440 to 840 on the screen, so these points lie one unit inside its edges. A
    // point that no cell covers adds no name.
    for (const float y : {839.0F, 441.0F}) {
      for (const auto& cell : list->content->children()) {
        if (ScreenRectOf(*cell).Contains({360, y})) names += cell->name() + ";";
      }
    }
    return names;
  }

  Handle<RecyclingList> list;
  int made = 0;
};

TEST_F(RecyclingLists, ScrollingAThousandRowsCreatesNoObjects) {
  list->ShowRows(1000);
  EXPECT_EQ(EdgeCells(), "Cell 0;Cell 3;");

  std::set<std::string> seen;
  // The range is read again on every pass. The names are collected after each small step, so a row
  // that was jumped over would be missing from the 1000.
  while (list->offset() < list->range() - 1) {
    list->OnWheel(-3);
    Step();
    for (const auto& cell : list->content->children()) seen.insert(cell->name());
  }
  EXPECT_EQ(seen.size(), 1000U);
  Wait(1);
  EXPECT_EQ(EdgeCells(), "Cell 996;Cell 999;");

  // Dragging downwards moves back towards the first rows.
  Drag({360, 800}, {360, 500});
  EXPECT_LT(list->firstShown(), 996);
  list->ScrollToCell(500);
  EXPECT_EQ(EdgeCells(), "Cell 500;Cell 503;");
  // All the scrolling, dragging and jumping has been done with the five objects from the start.
  EXPECT_EQ(made, 5);
}

TEST_F(RecyclingLists, RefillsFromEitherEnd) {
  list->totalCount = 10;
  list->RefillCells(8);
  // Rows 8 and 9 fill only half of the view, so nothing lies at the bottom edge.
  EXPECT_EQ(EdgeCells(), "Cell 8;");
  list->RefillCells(8, true);
  // The same call may now fill the free space from the rows before, which gives 6 to 9.
  EXPECT_EQ(EdgeCells(), "Cell 6;Cell 9;");
  list->RefillCellsFromEnd(2);
  // Counted from the end, 2 skips rows 8 and 9, so 7 is the last one shown.
  EXPECT_EQ(EdgeCells(), "Cell 4;Cell 7;");

  list->ShowRows(0);
  EXPECT_EQ(list->content->ChildCount(), 0);
  EXPECT_EQ(list->offset(), 0);

  list->columns = 3;
  list->totalCount = 30;
  list->RefillCells(4);
  EXPECT_TRUE(RecentLogContains("can't fill items in the first line"));
  // With three columns, 4 does not begin a line. The list starts at 3 instead, which puts 4 in the
  // middle column, and three lines further down stands 4 + 9 = 13.
  EXPECT_EQ(EdgeCells(), "Cell 4;Cell 13;") << "the middle column";
}

TEST_F(RecyclingLists, RefreshesInPlaceAndClearsItsObjects) {
  list->ShowRows(0);
  list->totalCount = 4;
  list->RefreshCells();
  Step();
  EXPECT_EQ(EdgeCells(), "Cell 0;Cell 3;") << "rows that come to a list which never had any";

  list->SetObjectsToFill(std::vector<std::any>{5, 10});
  list->totalCount = 2;
  list->RefreshCells();
  ASSERT_EQ(list->content->ChildCount(), 2);
  // The colours fit a tenth of the object taken as a hue: 5 gives 0.5, which is cyan, and 10 gives
  // 1, which is red.
  EXPECT_EQ(list->content->Child(0).Get<Image>()->color, (Color{0, 1, 1}));
  EXPECT_EQ(list->content->Child(1).Get<Image>()->color, (Color{1, 0, 0}));

  list->ClearCells();
  EXPECT_EQ(list->content->ChildCount(), 0);
  // A cleared list must still be able to borrow cells again.
  list->ShowRows(1);
  EXPECT_EQ(EdgeCells(), "Cell 0;");
}

}  // namespace
}  // namespace lw::test
