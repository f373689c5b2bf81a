/*
 * Checks the manager roster once for each of the three kinds of station: hire prices, assignment,
 * drawn skills, the run and cooldown of a skill, selling, and loading from the save. A test hires
 * through the fixture, which picks the roster and station index from the test parameter, and moves
 * time with game.Tick. Restart saves before it loads, while Reload loads what is already stored.
 */
#include <gmock/gmock.h>

#include "data/config/station_table.h"
#include "data/state/mine_data_mgr.h"
#include "data/station.h"
#include "support/test_game_data.h"

namespace lw {
namespace {

using enum EManagerStatus;
using testing::ElementsAre;

constexpr MineType kGold = MineType::Gold;

// Every kind of station has the same roster, under keys of its own.
class Managers : public testing::TestWithParam<EManagerType> {
 protected:
  // With the tutorial marked as over, the first hire takes the free station, which most tests
  // below rely on.
  Managers() { Prefs().SetInt("player_guide", 1); }

  static ManagerRoster& Roster() { return ZGameDataMgr::Managers(GetParam()); }
  // Gives 100000 for a shaft, 200000 for an elevator and 300000 for a warehouse.
  static int StationIndex() { return 100000 * (1 + static_cast<int>(GetParam())); }
  static auto Hire(bool isAd = false) { return Roster().AddNewHireManager(kGold, isAd, StationIndex()); }
  static auto InCharge() { return Roster().GetManagerItem(kGold, StationIndex()); }

  static std::string Key() {
    // The enumerator's value is the index here, so the names must stay in the order of
    // EManagerType.
    return fmt::format("Player_{}_Manager_Key",
                       std::array{"Shaft", "Elevator", "Warehouse"}[static_cast<size_t>(GetParam())]);
  }

  test::TestGameData game;
};

INSTANTIATE_TEST_SUITE_P(AllStations, Managers,
                         testing::Values(EManagerType::Shaft, EManagerType::Elevator,
                                         EManagerType::Warehouse));

TEST_P(Managers, OnlyPaidHiresRaiseThePriceAndOnlyInTheirMine) {
  const BigNumber firstPrice = Roster().GetHireManagerCost(kGold);
  EXPECT_EQ(Hire(true)->_count, 1);
  EXPECT_EQ(Roster().GetHireManagerCost(kGold), firstPrice);
  EXPECT_EQ(Hire()->_count, 0);
  game.Restart();
  // The argument is the number of paid hires so far: one, as the hire through an ad is not
  // counted.
  EXPECT_EQ(Roster().GetHireManagerCost(kGold), StationTable::Of(GetParam()).GetHireManagerCost(1));
  EXPECT_EQ(Roster().GetHireManagerCost(MineType::Ruby), firstPrice);
}

TEST_P(Managers, AHireTakesAFreeStationOnceTheTutorialIsOver) {
  Prefs().SetInt("player_guide", 0);
  EXPECT_EQ(Hire()->_assignObjectID, 0);
  Prefs().SetInt("player_guide", 1);
  const auto second = Hire();
  // The second hire already holds the station, so this one stays without a post.
  EXPECT_EQ(Hire()->_assignObjectID, 0);
  EXPECT_EQ(InCharge(), second);
}

TEST_P(Managers, DrawsEveryUsefulSkillInEveryTitleAndGender) {
  std::set<std::tuple<EManagerBufKind, EManagerTitle, EManagerGender>> drawn;
  // Three skills, three titles and two genders make 18 combinations; an even draw would give each
  // about 16 of the 300 hires.
  for (int hire = 0; hire < 300; ++hire) {
    const auto manager = Hire(true);
    ASSERT_GT(manager->_bufValue, 0);
    drawn.emplace(manager->_bufKind, manager->_title, manager->_gender);
  }
  EXPECT_EQ(drawn.size(), 3U * 3 * 2);
}

TEST_P(Managers, ASkillRunsAndThenCoolsThreeTimesAsLong) {
  const auto manager = Hire();
  const int skillSeconds = manager->_effectTimeSec;
  std::vector<EManagerStatus> heard;
  const Subscription listening =
      manager->handler.Subscribe([&](EManagerStatus status) { heard.push_back(status); });

  manager->Effective();
  game.Tick(skillSeconds - 1);
  EXPECT_EQ(manager->GetEffectValue(manager->_bufKind), manager->_bufValue);
  game.Tick();
  // A skill that is cooling cannot be started again, so this call adds nothing to what is heard.
  manager->Effective();
  game.Tick(3 * skillSeconds - 1);
  EXPECT_THAT(heard, ElementsAre(InEffect, Cooling));
  // Runs past the end of the cooldown: the surplus seconds must not eat into the refilled skill
  // time.
  game.Tick(5);
  EXPECT_THAT(heard, ElementsAre(InEffect, Cooling, Idle));
  EXPECT_EQ(manager->_timeLeftSec, skillSeconds);
}

TEST_P(Managers, AReplacedManagersSkillEndsEvenAcrossARestart) {
  Hire()->Effective();
  const auto successor = Hire();
  Roster().AssignedManager(kGold, successor, StationIndex());
  EXPECT_EQ(InCharge(), successor);
  game.Restart();
  game.Tick();
  // Fetched anew after the restart; the manager hired first is still first in the list.
  const auto replaced = Roster().GetManagerList(kGold).at(0);
  EXPECT_EQ(replaced->_status, Cooling);
  replaced->Idle();
  EXPECT_EQ(replaced->_timeLeftSec, replaced->_effectTimeSec);
}

TEST_P(Managers, ASoldManagerCannotBeAssignedAndSellingDuringTheTickIsSafe) {
  const auto sold = Hire();
  const auto kept = Hire();
  // Sells the manager from inside its own status event, while the roster is still ticking. The one
  // behind it in the list must get its tick all the same.
  const Subscription selling = sold->handler.Subscribe([&](EManagerStatus status) {
    if (status == Cooling) Roster().RemoveManager(kGold, sold);
  });
  for (const auto& manager : {sold, kept}) {
    manager->Effective();
    // Both skills then run out in the same tick.
    manager->_timeLeftSec = 1;
  }
  game.Tick();
  EXPECT_EQ(kept->_status, Cooling);
  Roster().AssignedManager(kGold, sold, StationIndex());
  EXPECT_THAT(Roster().GetManagerList(kGold), ElementsAre(kept));
  EXPECT_EQ(InCharge(), nullptr);
}

TEST_P(Managers, RestoresASavedManagerWithTheSkillOfTodaysTable) {
  const std::string saved = fmt::format("1===1===2===Sam Flint===2===4===1==={}===1", StationIndex());
  Prefs().SetString(Key(), saved);
  // Reload has to come first, since Restart alone would save the current state over the text just
  // stored.
  game.Reload();
  game.Restart();
  EXPECT_EQ(Prefs().GetString(Key()), saved);

  // The result is dropped; the call prepares the mine before Find, whose value() throws when there
  // is no station.
  ZGameDataMgr::_mineDataMgr().GetShaftDataList(kGold);
  const Station station = Station::Find(kGold, GetParam(), StationIndex()).value();
  // The expected discount comes from the table, and it ends with the 2 seconds that the record has
  // left.
  EXPECT_EQ(station.Discount(), StationTable::Of(GetParam()).overseer.updatePrice[2]);
  game.Tick(2);
  EXPECT_EQ(station.Discount(), 1);
}

}  // namespace
}  // namespace lw
