#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "play/robustness/long_run.h"
#include "play/robustness/random_player.h"

namespace lw::test {
namespace {

constexpr int kActionsBetweenWaysHome = 200;

// A long run is a series of games, each with a seed of its own, so that a failure repeats quickly.
class RandomPlay : public testing::TestWithParam<std::tuple<Subject, std::string>> {
 protected:
  void PlayGames(bool rich, int actionsInAGame) {
    const int actions = FromEnvironment("LODEWORKS_ACTIONS", actionsInAGame);
    for (int played = 0; played < actions; played += actionsInAGame) PlayGame(rich, actionsInAGame);
  }

  void PlayGame(bool rich, int actions) {
    const auto& [subject, language] = GetParam();
    const std::uint64_t seed = 2 * nextSeed + (language == "en");
    SCOPED_TRACE(fmt::format("LODEWORKS_SEED={}", nextSeed++));
    GameDriver game({.scene = subject.scene, .language = language, .seed = seed});
    if (rich) MakeRichSave(subject, game);
    game.Start();
    RandomPlayer player(subject, game, seed);
    for (int played = 0; played < actions; played += kActionsBetweenWaysHome) {
      ASSERT_NO_THROW(player.Play(kActionsBetweenWaysHome));
      ASSERT_NO_THROW(player.GoHome());
    }
    for (const auto& [window, count] : player.visits()) visits[window] += count;
  }

  bool SawEveryWindow() const {
    return std::ranges::all_of(visits, [](const auto& window) { return window.second > 0; });
  }

  int nextSeed = RunSeed();
  std::map<std::string, int> visits;
};

TEST_P(RandomPlay, LeavesANewGameSound) { PlayGames(/*rich=*/false, 400); }

TEST_P(RandomPlay, ReachesEveryWindowOfARichGameAndLeavesItSound) {
  constexpr int kActionsInAGame = 1000;
  PlayGames(/*rich=*/true, kActionsInAGame);
  // Any change to a screen changes the course of a game, so one game cannot be relied on to get everywhere.
  for (int extra = 0; extra < 8 && !SawEveryWindow() && !HasFailure(); ++extra)
    PlayGame(/*rich=*/true, kActionsInAGame);
  EXPECT_TRUE(SawEveryWindow() || HasFailure());
  fmt::print("Actions that ended with each of the {} windows open: {}\n", visits.size(), visits);
}

INSTANTIATE_TEST_SUITE_P(, RandomPlay,
                         testing::Combine(testing::Values(kMiningGame, kShelterGame),
                                          testing::Values("en", "zh-CN")),
                         [](const auto& test) {
                           return std::get<0>(test.param).name +
                                  std::string(std::get<1>(test.param) == "en" ? "English" : "Chinese");
                         });

}  // namespace
}  // namespace lw::test
