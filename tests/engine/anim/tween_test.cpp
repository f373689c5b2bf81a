/*
 * Checks when tweens read their start value, how they loop, chain, complete and die, and that the
 * easing curves are smooth. The tests start tweens on objects under one root, let the engine's
 * time pass, and count the completions.
 */
#include "engine/anim/tween.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace lw {
namespace {

class Tweens : public testing::Test {
 protected:
  // Ties the callback to the root, which no test destroys, so a missing count is due to the tween
  // and not to a lost listener.
  Tween Counted(Tween tween) {
    return tween.OnComplete(root, [this] { ++completions; });
  }

  test::TestEngine engine;
  Object& root = engine.AddRoot();
  Object& object = root.AddChild("object");
  int completions = 0;
};

TEST_F(Tweens, BeginFromTheValueAfterTheDelayAndGoOnWhileInactive) {
  Counted(tween::MoveX(object, 200, 1).Delayed(1));
  // Moved after the tween was made but before its delay is over, so it must start from 100.
  // Halfway it has covered three quarters of the way, 100 + 75, as it slows down towards the end.
  object.SetPosition(100, 7);
  object.SetActive(false);
  engine.Wait(1.5F);
  EXPECT_NEAR(object.position().x, 175, 0.01);
  engine.Wait(0.5F);
  EXPECT_EQ(object.position(), Vec3(200, 7, 0));
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, OutAndBackEndsWhereItBeganAlsoWhenCompletedEarly) {
  Counted(tween::Scale(object, 2, 0.5F).Looped(2, Loop::BackAndForth));
  engine.Wait(0.5F);
  EXPECT_NEAR(object.scale().x, 2, 0.001);
  // Completing jumps to the end of the whole loop, which is the start value 1, not 2. The second
  // call finds nothing left to complete.
  tween::Complete(object);
  tween::Complete(object);
  EXPECT_EQ(object.scale(), Vec3(1));
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, AChainRunsInTurnAndDiesWithItsHead) {
  tween::MoveX(object, 10, 1).Then(Counted(tween::MoveY(object, 10, 1)));
  const Tween head = tween::Scale(object, 2, 1);
  head.Then(Counted(tween::Rotate(object, 90, 0.1F)));
  engine.Wait(0.9F);
  // Killed before its end, the head takes the waiting rotation with it. The other chain goes on
  // and gives the one completion.
  head.Kill();
  EXPECT_EQ(object.position().y, 0);
  engine.Wait(1.2F);
  EXPECT_EQ(object.position(), Vec3(10, 10, 0));
  EXPECT_EQ(object.rotation(), Vec3());
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweens, EndSilentlyWithTheirTargetOrSubtreeAndSpareTheRest) {
  Object& window = root.AddChild("window");
  Counted(tween::MoveX(object, 1, 1));
  Counted(tween::Value(window.AddChild("inner").Add<Component>(), 0, 1, 1, [](float) {}));
  const Tween other = tween::Shake(root, 2, 5);
  object.Destroy();
  // Reaches the tween on a component of the inner object, while the shake of the root, outside the
  // window, goes on to its end at 2 seconds.
  tween::KillWithin(window);
  engine.Wait(1.5F);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(other.Running());
  engine.Wait(0.5F);
  EXPECT_EQ(root.position(), Vec3());
}

// Between neighbours 1/500 apart a curve may change by 0.015 at most. The loop relies on OutBounce
// being the last value of the enum; a curve added after it would be left out.
TEST(Easing, EveryCurveRunsFromZeroToOneWithoutAJump) {
  constexpr int kSamples = 500;
  for (int curve = 0; curve <= static_cast<int>(Ease::OutBounce); ++curve) {
    const auto at = [curve](int i) {
      return Eased(static_cast<Ease>(curve), static_cast<float>(i) / kSamples);
    };
    for (int i = 0; i < kSamples; ++i)
      ASSERT_NEAR(at(i), at(i + 1), 0.015) << "curve " << curve << " at " << i;
  }
}

}  // namespace
}  // namespace lw
