/*
 * Plays the showcase scene through the driver, to check what survives a restart or a kill and
 * which objects a path can tap.
 */
#include "support/game_driver.h"

#include <gmock/gmock.h>

#include "support/showcase.h"

namespace lw::test {
namespace {

using testing::HasSubstr;

TEST(GameDriver, OneProcessPlaysQuitsAndPlaysAgain) {
  GameDriver game({.now = "2026-03-01 08:00:00", .registerScenes = RegisterShowcase});
  Prefs().SetInt("taps", 10);
  game.Start();
  game.Tap("btnCount");
  // Saves the 10 taps plus one, and starts again with the clock an hour on.
  game.Restart(3600);
  EXPECT_EQ(game.TextOf("btnCount"), "Taps: 11");
  EXPECT_EQ(FormatLocalTime(Now()), "2026-03-01 09:00:00");

  game.Tap("btnCount");
  // Unlike a restart, a kill saves nothing, so the twelfth tap is lost.
  game.Kill();
  game.Start();
  EXPECT_EQ(game.TextOf("btnCount"), "Taps: 11");
}

TEST(GameDriver, ScrollsBothWaysAndSaysWhatCouldBeTappedInstead) {
  GameDriver game({.registerScenes = RegisterShowcase});
  game.Start();
  EXPECT_THAT([&] { game.Tap("row20"); }, testing::ThrowsMessage<std::runtime_error>(
                                              AllOf(HasSubstr("row20"), HasSubstr("Showcase/btnCount"))));
  game.ScrollTo("list/row20");
  game.Tap("list/row20");
  EXPECT_FALSE(game.Shows("row1"));
  game.ScrollTo("row1");
  EXPECT_TRUE(game.CanTap("row1"));
  // A path has to follow the hierarchy: row1 is on screen, but not below btnCount.
  EXPECT_FALSE(game.CanTap("btnCount/row1"));
  EXPECT_TRUE(game.ShowsText("Taps: 1"));
}

}  // namespace
}  // namespace lw::test
