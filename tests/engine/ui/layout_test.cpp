/*
 * Builds small trees of layouts, lets the engine run one step and compares the resulting sizes and
 * positions. The box hangs from its top edge, so the children of a column have negative heights
 * counted from there. The scaler is the exception: its effect is read without a step in between.
 */
#include "engine/ui/layout.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "support/test_engine.h"

namespace lw {
namespace {

class Layouts : public testing::Test {
 protected:
  test::TestEngine engine;
  Object& box = engine.AddRoot().AddChild("box").Pivoted(anchor::kTop).Sized(300, 100);
};

TEST_F(Layouts, NestedLayoutsSettleWithinTheFrameOfAChange) {
  box.Add<ColumnLayout>(LineOptions{.spacing = 10, .padding = Edges::All(5), .fit = true});
  Object& grid = box.AddChild("grid").Sized(300, 0);
  grid.Add<GridLayout>(GridOptions{.columns = 2, .cell = {100, 50}, .spacing = {20, 10}, .fit = true});
  for (int i = 0; i < 3; ++i) grid.AddChild("cell");
  box.AddChild("hidden").Sized(10, 500).SetActive(false);
  box.AddChild("free").Sized(10, 500).Add<LayoutItem>().SetIgnoreLayout(true);
  Object& footer = box.AddChild("footer").Sized(100, 20);
  engine.Step();
  // Two grid rows take 50 + 10 + 50 = 110, and the column adds up to 5 + 110 + 10 + 20 + 5 = 150.
  // The hidden and the ignored child, each 500 high, count for nothing, not even for spacing.
  EXPECT_EQ(box.size().y, 150);
  EXPECT_EQ(grid.Child(1).position(), Vec3(60, 30, 0));
  EXPECT_EQ(grid.Child(2).position(), Vec3(-60, -30, 0));
  EXPECT_EQ(footer.position().y, -135);

  grid.Child(0).Destroy();
  engine.Step();
  // Two cells fit in one row, so the grid loses 60 and the footer moves up by as much.
  EXPECT_EQ(box.size().y, 90);
  EXPECT_EQ(footer.position().y, -75);
}

TEST_F(Layouts, ARowFollowsItsTextAndShrinksWhatIsTooLong) {
  box.Add<RowLayout>(LineOptions{.shrink = true});
  Object& icon = box.AddChild("icon").Sized(40, 40);
  auto& text = box.AddChild("text").Add<Text>("1");
  text.object().Add<SizeFitter>(SizeFitter::Fit::Both);
  engine.Step();
  EXPECT_EQ(icon.scale().x, 1);
  EXPECT_NEAR(ScreenRectOf(icon).max.x, ScreenRectOf(text.object()).min.x, 0.01);

  text.SetText("a text that is much too long for this row");
  engine.Step();
  EXPECT_NEAR(ScreenRectOf(icon).min.x, ScreenRectOf(box).min.x, 0.01);
  EXPECT_NEAR(ScreenRectOf(text.object()).max.x, ScreenRectOf(box).max.x, 0.01);
}

TEST_F(Layouts, AScalerFitsItsReferenceToTheMatchedSide) {
  Object& root = *box.parent();
  auto& scaler = root.Add<CanvasScaler>(Vec2(360, 1280));
  // The screen is 720 by 1280. Matching the width of 360 gives a scale of 2 and a height of 640,
  // and matching the height of 1280 gives a scale of 1.
  EXPECT_EQ(root.size(), Vec2(360, 640));
  scaler.SetMatchWidthOrHeight(1);
  EXPECT_EQ(root.size(), kScreenSize);
}

}  // namespace
}  // namespace lw
