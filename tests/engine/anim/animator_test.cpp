/*
 * Checks the animator as a state machine, first with a bare pose callback and then with the clips
 * of a skeleton. The engine's steps drive the time, and states change by Play, by running out into
 * their next state, or by a parameter that is set.
 */
#include "engine/anim/animator.h"

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace lw {
namespace {

TEST(Animator, PlayRestartsAStateWhichEndsOnItsLastPose) {
  test::TestEngine engine;
  auto& animator = engine.AddRoot().Add<Animator>();
  float progress = -1;
  int ends = 0;
  animator.AddState({.name = "rest", .length = 1, .repeat = Repeat::Loop})
      .AddState({.name = "play", .length = 1, .pose = [&](float t) { progress = t; }, .next = "rest"});
  const Subscription counting = animator.StateEnded.Subscribe([&] { ++ends; });
  engine.Step();
  EXPECT_EQ(animator.state(), "rest");

  animator.Play("play");
  engine.Wait(0.8F);
  // Starts the state over at 0, so the 0.8 seconds played so far are lost and do not count as an
  // end.
  animator.Play("play");
  engine.Wait(0.5F);
  // While disabled the state stands still: the 2 seconds leave the progress at 0.5.
  animator.SetEnabled(false);
  engine.Wait(2);
  EXPECT_NEAR(progress, 0.5F, 0.03F);
  animator.SetEnabled(true);
  // The first half second finishes "play" with a pose at exactly 1, and the other 2.5 go to
  // "rest". Its normalized time goes on past 1 although it loops.
  engine.Wait(3);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(animator.state(), "rest");
  EXPECT_NEAR(animator.NormalizedTime(), 2.5F, 0.06F);
}

TEST(Animator, ParametersSwitchTheClipsOfASkeleton) {
  test::TestEngine engine;
  auto& skeleton = engine.AddRoot().Add<Skeleton>("survivor/survivor_1");
  auto& animator = skeleton.object().Add<Animator>(skeleton);
  animator.AddState({.name = "Idle", .clip = "idle", .repeat = Repeat::Loop})
      .AddState({.name = "Run", .clip = "run", .repeat = Repeat::Loop})
      .AddState({.name = "Jump", .clip = "jump"})
      .AddTransition({.from = "Idle", .to = "Run", .parameter = "running"})
      .AddTransition({.to = "Jump", .parameter = "animation", .value = 16});
  EXPECT_FLOAT_EQ(animator.ClipLength("Jump"), skeleton.ClipLength("jump"));
  EXPECT_EQ(animator.ClipLength("Fly"), 0);

  animator.SetBool("running", false);
  EXPECT_EQ(skeleton.clip(), "idle");
  animator.SetBool("running", true);
  EXPECT_EQ(skeleton.clip(), "run");
  animator.SetInt("animation", 16);
  // "Jump" has no transition on this parameter, and an unknown state is ignored, so neither call
  // leaves it.
  animator.SetBool("running", true);
  animator.Play("Fly");
  EXPECT_EQ(skeleton.clip(), "jump");

  // A parameter that keeps its value does not pull the animator back.
  animator.Play("Idle");
  engine.Step(2);
  EXPECT_EQ(animator.state(), "Idle");
  EXPECT_EQ(animator.GetInt("animation"), 16);
}

}  // namespace
}  // namespace lw
