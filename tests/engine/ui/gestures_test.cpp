/*
 * Checks which gestures are recognised from touches. The fixture connects a word to the start, end
 * and one-time signals, and the tests compare the sentence that results from a touch. Stepping the
 * engine is what turns input into gestures, so presses and moves made between two steps are judged
 * together.
 */
#include "engine/ui/gestures.h"

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/ui/image.h"
#include "support/test_engine.h"

namespace lw {
namespace {

struct GesturesTest : testing::Test, test::TestEngine {
  GesturesTest() {
    const std::pair<Gestures::Signal*, const char*> signals[] = {
        {&gestures.SimpleTap, "tap"},    {&gestures.TouchUp, "up"},        {&gestures.LongTapStart, "long("},
        {&gestures.LongTapEnd, ")long"}, {&gestures.SwipeStart, "swipe("}, {&gestures.SwipeEnd, ")swipe"},
        {&gestures.DragStart, "drag("},  {&gestures.DragEnd, ")drag"},     {&gestures.PinchIn, "in"},
        {&gestures.PinchOut, "out"},     {&gestures.PinchEnd, ")pinch"},   {&gestures.Twist, "twist"},
        {&gestures.TwistEnd, ")twist"}};
    for (const auto& [signal, name] : signals) {
      signal->Connect(root, [this, word = name](const Gesture& gesture) {
        heard += (heard.empty() ? "" : " ") + std::string(word);
        last = gesture;
      });
    }
  }

  std::string Heard() {
    Step(2);
    // Clears the sentence, so each check covers only the touches since the last one.
    return std::exchange(heard, {});
  }
  // Two fingers, opposite each other around the middle of the screen.
  void Spread(Vec2 arm) {
    input().Move(kMiddle - arm, 0);
    input().Move(kMiddle + arm, 1);
  }

  static constexpr Vec2 kMiddle{360, 640};
  Gestures& gestures = Gestures::Current();
  Object& root = AddRoot();
  std::string heard;
  Gesture last;
};

TEST_F(GesturesTest, OneFingerTapsSwipesOrRests) {
  Drag(kMiddle, kMiddle + 5.0F);
  // Moving 5 units each way still counts as a tap.
  EXPECT_EQ(Heard(), "tap up");

  Vec2 travelled{};
  // Left out of the word table, as its number of calls is not fixed; the sum of its movements must
  // be the whole way.
  gestures.Swipe.Connect(root, [&](const Gesture& gesture) { travelled += gesture.deltaPosition; });
  Drag(kMiddle, kMiddle + Vec2(0, 80));
  EXPECT_EQ(Heard(), "swipe( )swipe up");
  EXPECT_EQ(travelled, Vec2(0, 80));

  input().Press(kMiddle);
  Wait(kLongTapTime + 0.1F);
  input().Release(kMiddle);
  EXPECT_EQ(Heard(), "long( )long up");
}

TEST_F(GesturesTest, ATouchThatPicksAnObjectDragsIt) {
  root.AddChild("camera").Add<Camera>();
  Object& crate = root.AddChild("crate");
  // Straight ahead of the camera, and so under the middle of the screen where the drag begins.
  crate.SetPosition(Vec3(0, 0, 5));
  crate.Add<BoxCollider>();
  gestures.pickMask = kAllLayers;
  Drag(kMiddle, {0, 0});
  EXPECT_EQ(Heard(), "drag( )drag up");
  EXPECT_EQ(last.pickedObject.get(), &crate);
}

TEST_F(GesturesTest, NoTapComesFromAWidgetACancelledTouchOrWhileSwitchedOff) {
  input().Press(kMiddle);
  Step();
  input().CancelTouches();
  // A cancelled touch does not even report its end.
  EXPECT_EQ(Heard(), "");

  gestures.enabled = false;
  Tap(kMiddle);
  EXPECT_EQ(Heard(), "");

  gestures.enabled = true;
  root.Add<Image>(Color()).catchesTaps = true;
  input().Press(kMiddle);
  Step();
  // The widget is gone by the release, but the touch began on it and must not turn into a tap.
  root.SetActive(false);
  input().Release(kMiddle);
  EXPECT_EQ(Heard(), "");
}

TEST_F(GesturesTest, TwoFingersPinchAndTwistAndTheLastOneUpDoesNotTap) {
  input().Press(kMiddle - Vec2(100, 0), 0);
  Step();
  input().Press(kMiddle + Vec2(100, 0), 1);
  Step();
  Spread({60, 0});
  EXPECT_EQ(Heard(), "in");
  // The distance shrinks from 200 to 120. The amount is positive, and the signal tells the
  // direction.
  EXPECT_EQ(last.deltaPinch, 80);
  Spread({70, 0});
  EXPECT_EQ(Heard(), "out");
  // The distance stays 140, so only the angle changes. Judged after one finger's move alone, it
  // would look like a pinch as well.
  Spread({0, 70});
  EXPECT_EQ(Heard(), "twist");
  EXPECT_NEAR(last.twistAngle, 90, 0.01);

  input().Release(kMiddle - Vec2(0, 70), 0);
  // The first finger up ends the gesture and reports the touch, so the second has nothing left to
  // report.
  EXPECT_EQ(Heard(), ")pinch )twist up");
  input().Release(kMiddle + Vec2(0, 70), 1);
  EXPECT_EQ(Heard(), "");
}

}  // namespace
}  // namespace lw
