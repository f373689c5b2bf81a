/*
 * Checks how the data hub counts logins, gathers offline time, multiplies a mine's income and
 * feeds the achievements. Each test builds its own game data and then asks through the static
 * calls of the hub. Where a saved value has to reach a manager, the test writes the preference
 * first and then reloads or restarts. The logout time needs no reload, as the next query reads it.
 */
#include <gmock/gmock.h>

#include "data/config/l_mine_manager.h"
#include "data/state/achievement_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/station.h"
#include "support/test_game_data.h"

#include "support/durations.h"

namespace lw {
namespace {

using Hub = ZGameDataMgr;

constexpr MineType kGold = MineType::Gold;
using test::kHour;

TEST(DataHub, CountsOneLoginADay) {
  test::TestGameData game({.now = "2026-12-30 23:00:00"});
  const auto logins = [] {
    return Hub::_achievementMgr().GetAchievementItem(AchievementType::LOGIN_COUNT)->completed;
  };
  // From 23:00 the starts fall at 23:01, at 00:01 and 01:01 of the next day, and at 01:01 a day
  // later. An hour that crosses midnight counts as a new day, a second start on the same day does
  // not.
  const struct { int secondsAway, logins; } kStarts[] = {{60, 1}, {kHour, 2}, {kHour, 2}, {24 * kHour, 3}};
  for (const auto& start : kStarts) {
    game.Restart(start.secondsAway);
    EXPECT_EQ(logins(), BigNumber(start.logins)) << FormatLocalTime(Now());
  }
  // A login time that cannot be read counts as another day, and the present time replaces it.
  Prefs().SetString("Player_Login_Time", "yesterday");
  game.Restart();
  EXPECT_EQ(logins(), BigNumber(4));
  EXPECT_EQ(Prefs().GetString("Player_Login_Time"), "2027-01-01 01:01:00");
}

TEST(DataHub, GathersOfflineTimeUpTo72HoursUntilItIsCollected) {
  const test::TestGameData game;
  const auto away = [](double seconds) {
    Hub::SaveLogoutTime(kGold);
    Clock().Advance(seconds);
  };
  away(5);
  EXPECT_EQ(Hub::GetOfflineSecTime(kGold), 5);
  // Saving the logout time again keeps the 5 seconds gathered before, so this makes 15. That is
  // not yet enough for the reward, but 16 is.
  away(10);
  EXPECT_FALSE(Hub::EnableShowLoginReward(kGold));
  Clock().Advance(1);
  EXPECT_TRUE(Hub::EnableShowLoginReward(kGold));
  EXPECT_FALSE(Hub::EnableShowLoginReward(MineType::Ruby));
  EXPECT_EQ(Hub::GetOfflineSecTime(kGold), 16);
  EXPECT_EQ(Hub::GetOfflineSecTime(kGold), 16);

  // A clock that was set back takes nothing away from the 16 seconds.
  away(-kHour);
  EXPECT_EQ(Hub::GetOfflineSecTime(kGold), 16);
  EXPECT_TRUE(Prefs().Has("Player_Logout_Time1"));
  Prefs().SetString("Player_Logout_Time1", "1902-01-01 00:00:00");
  EXPECT_EQ(Hub::GetOfflineSecTime(kGold), 72 * kHour);

  // Collecting empties the store. Without it the 72 hours would still be there, and the unreadable
  // time could not show that it adds 0.
  Hub::GetOfflineRewardSuc(kGold);
  Prefs().SetString("Player_Logout_Time1", "soon");
  EXPECT_EQ(Hub::GetOfflineSecTime(kGold), 0);
}

TEST(DataHub, AMineYieldsWhatItsSlowestManagedStationDoes) {
  const test::TestGameData game;
  Prefs().SetInt("player_guide", 1);
  Hub::_mineDataMgr().UnlockShaftByIndex(kGold, 100001);
  std::vector<Station> stations;
  for (const auto kind : {EManagerType::Shaft, EManagerType::Elevator, EManagerType::Warehouse}) {
    // Runs with none, one and two of the three kinds managed: until the last has its manager, the
    // mine yields nothing.
    EXPECT_EQ(Hub::GetTotalExtraction(kGold), BigNumber());
    stations.push_back(Station::Find(kGold, kind, 100000).value());
    Hub::Managers(kind).AddNewHireManager(kGold, false, stations.back().index());
  }
  // The order matters: 100 more levels lift the shaft above the elevator, which then holds the
  // mine back, and after it the warehouse. The second shaft has no manager and adds nothing to the
  // total.
  for (const Station& slowest : stations) {
    EXPECT_EQ(Hub::GetTotalExtraction(kGold), slowest.GetExtraction(1));
    slowest.Upgrade(100);
  }
}

TEST(DataHub, StationsCountTowardsAchievements) {
  test::TestGameData game;
  Prefs().SetString("Player_Warehouse_Key", "1===1===250===1");
  game.Reload();
  // Spending must not lower what was collected: 250 stays 250.
  Hub::_warehouseDataMgr().MinusGameCoin(BigNumber(100));
  for (int attempt = 0; attempt < 2; ++attempt) Hub::_mineDataMgr().UnlockShaftByIndex(kGold, 100001);
  const auto manager = Hub::_mineDataMgr().AddNewHireManager(kGold, true, 0);
  for (int attempt = 0; attempt < 2; ++attempt) manager->Effective();

  using enum AchievementType;
  for (const auto& [type, count] :
       {std::pair{GOLD_COLLECT, 250}, {UNLOCK_MINESHAFT, 1}, {MANAGER_ACTIVE, 1}}) {
    EXPECT_EQ(Hub::_achievementMgr().GetAchievementItem(type)->completed, BigNumber(count));
  }
}

TEST(DataHub, PrestigeBoostsAndResearchMultiplyTheIncomeOfTheirMine) {
  test::TestGameData game;
  Assets().Override("Config/ResearchTree.csv",
                    "ID,SkillID,Level,Cost,Effect,Condition\n1,31,1,1=1,502=50,0=0");
  Prefs().SetString("Player_skilllevel_info_Key", "31===1");
  Prefs().SetString("player_mine_prestige_info", "3===2");
  Prefs().SetString("Player_Boost_Using_Key", "502===600");
  game.Reload();
  // Gold has neither prestige nor research here and gets the bare factor 4. Ruby multiplies its
  // prestige income by the same 4 and by 1.5 for the effect of 50 percent.
  EXPECT_EQ(Hub::GetBuffValue(kGold), 4);
  EXPECT_EQ(Hub::GetBuffValue(MineType::Ruby), LMineManager::GetPrestigeIncome(MineType::Ruby, 2) * 4 * 1.5F);
}

}  // namespace
}  // namespace lw
