/*
 * Checks particles by counting what they draw and by comparing one burst with the formula for a
 * thrown body. The engine's steps move them, whether or not they are drawn in between.
 */
#include "engine/anim/particles.h"

#include <gtest/gtest.h>

#include "engine/render/material.h"
#include "support/pixels.h"
#include "support/test_engine.h"

namespace lw {
namespace {

// Counts the living particles by what they add to a fresh draw list, at four corners each.
int Drawn(Particles& particles) {
  DrawList list;
  list.Clear();
  particles.Draw(list, {.toScreen = {.origin = {360, 640, 0}}});
  return static_cast<int>(list.vertices().size() / 4);
}

TEST(Particles, ABurstFliesFallsAndDies) {
  test::TestEngine engine;
  MakeSprite("red", Bitmap(8, 8, test::kRed));
  Object& effect = engine.AddRoot();
  auto& particles = effect.AddChild("sparks").Add<Particles>(ParticleSettings{
      .burst = 5, .life = {2}, .speed = {400}, .direction = 30, .spread = 0, .gravity = 200, .endTint = {}});
  particles.material().SetTexture("_MainTex", LoadSprite("red"));
  EXPECT_FALSE(particles.IsPlaying());

  PlayAll(effect);
  // After one second at 400 and 30 degrees, x is 400 * cos 30 = 346 and y is 400 * sin 30 - 200 /
  // 2 = 100. Without spread all five lie on that spot.
  engine.Step(60);
  EXPECT_EQ(Drawn(particles), 5);
  const Bitmap frame = test::DrawAlone(particles);
  EXPECT_LT(glm::distance(test::Inked(frame).Center(), Vec2(346, 100)), 2);
  EXPECT_EQ(test::PixelAt(frame, 346, 100), test::kRed);
  // Now 2.1 seconds old, they have outlived their life of 2.
  engine.Wait(1.1F);
  EXPECT_FALSE(particles.IsPlaying());
  EXPECT_EQ(Drawn(particles), 0);
}

TEST(Particles, AStreamKeepsItsRateSeenOrNotUntilItEnds) {
  test::TestEngine engine;
  Object& object = engine.AddRoot();
  auto& stream = object.Add<Particles>(ParticleSettings{.rate = 20, .life = {1}, .playOnEnable = true});
  auto& puff = object.Add<Particles>(ParticleSettings{.rate = 20, .duration = 0.5F, .life = {1}});
  puff.Play();
  engine.Wait(0.8F);
  // Half a second at 20 a second gives 10, and none has reached its life of 1 yet.
  EXPECT_NEAR(Drawn(puff), 10, 1);
  engine.Wait(10);
  EXPECT_FALSE(puff.IsPlaying());
  // Births and deaths balance at rate times life, 20 * 1. Half a second after the stop, the
  // younger half is left.
  EXPECT_NEAR(Drawn(stream), 20, 1);
  stream.Stop();
  engine.Wait(0.5F);
  EXPECT_NEAR(Drawn(stream), 10, 1);

  object.SetActive(false);
  EXPECT_FALSE(stream.IsPlaying());
  // The stream starts again by itself because it was set to play when enabled.
  object.SetActive(true);
  EXPECT_TRUE(stream.IsPlaying());
}

}  // namespace
}  // namespace lw
