/*
 * Sends taps, drags and wheel turns to widgets around the middle of the screen and checks which of
 * them answered. Button callbacks append their names to one string, so that a missing, wrong or
 * repeated tap shows in its text. The scrolling tests also let time pass after the release,
 * because a list glides on or springs back before it rests.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/inspection.h"
#include "engine/ui/scroll_area.h"
#include "engine/ui/scroll_bar.h"
#include "support/test_engine.h"

namespace lw {
namespace {

constexpr Vec2 kMiddle = kScreenSize / 2.0F;

class Pointer : public testing::Test {
 protected:
  // The image is what makes the object catch taps. Children start in the middle of their parent,
  // and one added later lies over its earlier siblings.
  static Object& Solid(Object& parent, std::string name, float width = 200, float height = 200) {
    Object& object = parent.AddChild(std::move(name)).Sized(width, height);
    object.Add<Image>().catchesTaps = true;
    return object;
  }
  template <class Widget = Button>
  Widget& Tappable(Object& parent, const std::string& name) {
    auto& widget = Solid(parent, name).Add<Widget>();
    widget.Calls(root, [this, name] { tapped += name; });
    return widget;
  }
  std::string TapMiddle() {
    engine.Tap(kMiddle);
    // Emptying the record here makes each call report its own tap alone.
    return std::exchange(tapped, {});
  }
  // A viewport of 400 over content of 2000, with a button in the middle of the screen.
  ScrollArea& List() {
    Object& viewport = Solid(root, "viewport", 400, 400);
    viewport.Add<Clip>();
    auto& area = viewport.Add<ScrollArea>();
    // At -800 the top of the content, 1000 above its middle, meets the viewport's top at 200. The
    // row at 800 then lands in the middle of the screen, and the offset counts from 0 there to
    // 2000 - 400 = 1600 at the end.
    area.content = viewport.AddChild("content").Sized(400, 2000).At(0, -800);
    Tappable(*area.content, "row").object().At(0, 800);
    return area;
  }

  test::TestEngine engine;
  Object& root = engine.AddRoot();
  std::string tapped;
};

TEST_F(Pointer, OnlyTheTopmostHitIsReached) {
  auto& lifted = Tappable(root, "low").object().Add<Canvas>();
  Button& high = Tappable(root, "high");
  auto& group = high.object().Add<CanvasGroup>();
  EXPECT_EQ(TapMiddle(), "high");

  high.SetInteractable(false);
  // A disabled button still blocks what lies beneath it. The tap gets through to "low" once the
  // group stops blocking.
  EXPECT_EQ(TapMiddle(), "");
  high.SetInteractable(true);
  group.interactable = false;
  EXPECT_EQ(TapMiddle(), "");
  group.blocksTaps = false;
  EXPECT_EQ(TapMiddle(), "low");

  Solid(root, "veil").Add<Canvas>(10);
  EXPECT_EQ(TapMiddle(), "");
  EXPECT_FALSE(CanBeTapped(lifted.object()));
  lifted.sortingOrder = 11;
  lifted.overrideSorting = true;
  EXPECT_EQ(TapMiddle(), "low");
  EXPECT_TRUE(CanBeTapped(lifted.object()));
}

TEST_F(Pointer, APressIsNoTapWhenItEndsElsewhereIsCancelledOrLosesItsButton) {
  Button& button = Tappable(root, "button");
  // The button reaches 100 to each side of the middle, so a release 300 away is outside it.
  engine.Drag(kMiddle, kMiddle + Vec2(300, 0));
  engine.input().Press(kMiddle);
  engine.Step();
  engine.Pause();
  engine.Resume();
  engine.input().Release(kMiddle);
  engine.Step(2);
  engine.input().Press(kMiddle);
  button.object().Destroy();
  engine.input().Release(kMiddle);
  engine.Step(2);
  // One check serves all three presses, since a tap from any of them would have left its name
  // here.
  EXPECT_EQ(tapped, "");
}

TEST_F(Pointer, ADragScrollsGlidesOnAndIsNoTap) {
  const ScrollArea& list = List();
  EXPECT_EQ(TapMiddle(), "row");
  engine.Drag(kMiddle, kMiddle + Vec2(0, 90));
  EXPECT_EQ(tapped, "");
  const float released = list.offset();
  EXPECT_GE(released, 90);
  engine.Wait(3);
  EXPECT_GT(list.offset(), released + 50);

  // The row is now above the viewport, where it is neither hit nor listed.
  engine.Tap(*list.content->Find("row"));
  EXPECT_EQ(tapped, "");
  EXPECT_THAT(InspectScreen(), testing::ElementsAre(testing::Field(&ScreenItem::path, "root/viewport")));
}

TEST_F(Pointer, ScrollingComesToRestWithinItsRange) {
  const ScrollArea& list = List();
  engine.Drag(kMiddle, kMiddle - Vec2(0, 500));
  // The list follows a drag beyond its start with resistance: 500 of pointer travel moves it by
  // less than 200.
  EXPECT_THAT(list.offset(), testing::AllOf(testing::Lt(0), testing::Gt(-200)));
  engine.Wait(2);
  EXPECT_NEAR(list.offset(), 0, 0.01);

  engine.input().Wheel(kMiddle, -100);
  engine.Wait(2);
  EXPECT_NEAR(list.offset(), 1600, 0.01);
}

TEST_F(Pointer, AScrollBarSnapsToItsSteps) {
  auto& bar = Solid(root, "bar", 400, 50).Add<ScrollBar>(4);
  bar.knob = bar.object().AddChild("knob").Sized(100, 50);
  std::vector<float> values;
  const Subscription changes = bar.changed.Subscribe([&](float value) { values.push_back(value * 3); });
  engine.Tap(kMiddle + Vec2(60, 0));
  // A knob of 100 in a bar of 400 has 300 to travel, so four steps put it at -150, -50, 50 and
  // 150. The tap at 60 snaps to 50, which is step 2 when steps count from 0.
  EXPECT_NEAR(bar.knob->position().x, 50, 0.01);
  engine.Drag(kMiddle + Vec2(60, 0), kMiddle + Vec2(300, 0));
  // The drag begins on the step already chosen, and that is not reported again. Its end beyond the
  // bar counts as the last step.
  EXPECT_THAT(values, testing::ElementsAre(2, 3));
}

TEST_F(Pointer, AGroupOfTogglesKeepsExactlyOneOn) {
  auto& left = Tappable<Toggle>(root, "left");
  auto& right = Tappable<Toggle>(root, "right");
  left.object().At(-200, 0);
  left.group = right.group = root;
  left.SetOn(true);
  TapMiddle();
  // The first tap moves the choice to the right toggle. This one hits the toggle that is already
  // on, which must not switch itself off.
  TapMiddle();
  EXPECT_FALSE(left.isOn());
  EXPECT_TRUE(right.isOn());
}

}  // namespace
}  // namespace lw
