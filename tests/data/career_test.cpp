// A whole game over the shipped tables: every mine and every prestige, cheapest first. The wallet is shared,
// so the player earns in whichever mine has the best multiplier and pays for the others from there.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "core/game_const.h"
#include "data/config/l_mine_manager.h"
#include "data/config/l_research_manager.h"
#include "data/state/achievement_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/research_data_mgr.h"
#include "steady_player.h"
#include "support/test_game_data.h"

namespace lw::test {
namespace {

struct Goal {
  MineType mine;
  int prestige;  // The level that it reaches; 0 for the unlock.
  double price;
};

std::vector<Goal> GoalsByPrice() {
  std::vector<Goal> goals;
  for (const MineType mine : kAllMines) {
    // Gold has no unlock goal because the game starts in it.
    if (mine != MineType::Gold) goals.push_back({mine, 0, LMineManager::GetUnlockCost(mine).ToDouble()});
    for (int level = 0; level < GameConst::_MAX_PRESTIGE_LEVEL; ++level) {
      goals.push_back({mine, level + 1, LMineManager::GetPrestigeCost(mine, level).ToDouble()});
    }
  }
  // Goals of equal price keep the order in which they were added, which makes the run repeatable.
  std::ranges::stable_sort(goals, {}, &Goal::price);
  return goals;
}

class Career : public testing::Test {
 protected:
  static MineDataMgr& Mines() { return ZGameDataMgr::_mineDataMgr(); }

  // Calls `paid` after each goal is paid for and before it takes effect, with the seconds that it took.
  void Play(const std::function<void(const Goal&, double)>& paid) {
    for (const Goal& goal : GoalsByPrice()) {
      SCOPED_TRACE(fmt::format("{}, prestige {}", MineSceneName(goal.mine), goal.prestige));
      // Taken anew for each goal, because a prestige replaces the player and only differences
      // within one player count.
      const double begun = player->seconds();
      player->SaveUpFor(goal.price);
      paid(goal, player->seconds() - begun);
      if (goal.prestige == 0) {
        Mines().UnlockMine(goal.mine);
      } else {
        Mines().PrestigeMine(goal.mine);
        // After a prestige a new player starts in that mine; an unlock leaves the current player
        // where it is. This fits the shared wallet only as long as each prestige gives the best
        // multiplier, which the first test checks.
        player.emplace(goal.mine);
      }
    }
  }

  // Declared before the player, so that the game data exists when the player is built.
  TestGameData game;
  std::optional<SteadyPlayer> player{MineType::Gold};
};

TEST_F(Career, EveryGoalComesInItsTurnAndEveryPrestigeMakesItsMineTheBest) {
  float best = 1;
  double seconds = 0;
  Play([&](const Goal& goal, double wait) {
    seconds += wait;
    EXPECT_GT(wait, kHour);
    // The limit grows with the time played, this wait included. For the first goal that means
    // under 4 hours plus a quarter of the wait itself, so less than 5 hours 20 minutes; from 272
    // hours on, the cap of 3 days applies.
    EXPECT_LT(wait, std::min<double>(4 * kHour + seconds / 4, 3 * kDay));
    if (goal.prestige == 0) {
      EXPECT_TRUE(Mines().IsReachCondition(goal.mine));
      return;
    }
    EXPECT_TRUE(Mines().IsMineUnlock(goal.mine));
    // The callback runs before the prestige takes effect, so the mine is still one level below the
    // goal.
    EXPECT_EQ(Mines().GetPrestigeLevel(goal.mine), goal.prestige - 1);
    const float income = LMineManager::GetPrestigeIncome(goal.mine, goal.prestige);
    EXPECT_GE(income, 1.5F * Mines().GetPrestigeBuffValue(goal.mine));
    // The new multiplier must beat the best of all mines by 15 percent: after a best of 2, at
    // least 2.3. Prestiges therefore follow one another as a single rising line.
    EXPECT_GE(income, 1.15F * best);
    best = income;
  });
  RecordProperty("hours", static_cast<int>(seconds / kHour));
  EXPECT_GT(seconds, 14 * kDay);
}

TEST_F(Career, CoinsPayForAllResearchButOnlyOnceTheLastMineIsOpen) {
  constexpr int kHighestSkillID = 99;
  std::map<SkillpointType, int> needed;
  for (int skill = 1; skill <= kHighestSkillID; ++skill) {
    // Levels are read until a row is missing, so an unused skill ID adds nothing to the sum.
    for (int level = 1; const auto* row = LResearchManager::GetSkillItemInfo(skill, level); ++level) {
      needed[row->costType()] += row->costValue();
    }
  }
  ASSERT_EQ(needed.size(), 3u);

  ResearchDataMgr& research = ZGameDataMgr::_researchMgr();
  Play([&](const Goal&, double) {
    for (const SkillShopItem& pack : LResearchManager::GetSkillpointEnumerator()) {
      // Models a player who buys a pack whenever it costs less than ten minutes of income. The
      // price is read again after each purchase, and the loop ends because it rises past this sum.
      const double pocketMoney = 10 * kMinute * player->Income();
      while (research.GetGoldCost(pack).ToDouble() < pocketMoney) research.BuySkillPoint(pack, true);
    }
    // The goal is not yet in effect here, so even while the last mine is being paid for, every
    // colour must still fall short.
    if (Mines().IsMineUnlock(kAllMines.back())) return;
    for (const auto& [colour, points] : needed) EXPECT_LT(research.GetSkillpointValue(colour), points);
  });
  for (const auto& [colour, points] : needed) {
    EXPECT_GE(research.GetSkillpointValue(colour), points) << static_cast<int>(colour);
  }
}

TEST_F(Career, TheLastTierOfEveryMiningAchievementComesLateButComes) {
  Play([](const Goal&, double) {});
  using enum AchievementType;
  for (const AchievementType type : {UPDATE_ALL, UPDATE_MINERSHAFT, UPDATE_WAREHOUSE, UPDATE_ELEVATOR,
                                     MANAGER_HIRE, UNLOCK_MINESHAFT, GOLD_COLLECT, UNLOCK_BLOCK}) {
    auto tier = ZGameDataMgr::_achievementMgr().GetAchievementItem(type);
    // Read before the loop, which moves on to plain table rows to find the last tier. For a last
    // target of 100, the career must end with at least 100 and fewer than 300.
    const double reached = tier->completed.ToDouble();
    while (const auto next = LAchievement::GetAchievementItem(type, tier->id() + 1)) tier = next;
    EXPECT_GE(reached, tier->count().ToDouble()) << tier->id();
    EXPECT_LT(reached, 3 * tier->count().ToDouble()) << tier->id();
  }
}

}  // namespace
}  // namespace lw::test
