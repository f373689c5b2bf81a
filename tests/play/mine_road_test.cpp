// A new player's road through the first mine, by taps alone and on coins that the mine itself earns.
#include "support/station_fixture.h"

#include "support/durations.h"

namespace lw::test {
namespace {

// Each method is one stage of the road and relies on the state that the previous one left, so the
// order of calls in the test matters.
class MineRoad : public StationFixture {
 protected:
  // Follows a single load from the shaft to the elevator and on to the warehouse, with one tap for
  // each leg. The amounts are compared as formatted text, which also shows that no leg loses or
  // adds anything visible.
  void CarryOneLoadByHand() {
    const double before = Coins();
    const std::string counter = game.TextOf("gameCoinValue");
    game.Tap("shaft1/minerParent");
    ASSERT_TRUE(game.WaitUntil([this] { return game.TextOf("shaft1/coinValueText") != "0.00"; }));
    const std::string load = game.TextOf("shaft1/coinValueText");
    game.Tap("elevator/tower");
    ASSERT_TRUE(game.WaitUntil([&] { return game.TextOf("elevator/storeText") == load; }));
    game.Tap("warehouse/workArea");
    ASSERT_TRUE(game.WaitUntil([&] { return Coins() > before; }));
    EXPECT_EQ(BigNumber(Coins() - before).ToString(), load);
    EXPECT_NE(game.TextOf("gameCoinValue"), counter);

    const double after = Coins();
    // Half a minute in which the balance must not move at all, hence the exact comparison.
    game.Wait(30);
    EXPECT_EQ(Coins(), after) << "without managers nothing moves by itself";
  }

  void UpgradeTheShaft() {
    Press("shaft1/upgradeBtn");
    // Selects ten levels at once, so a level 1 shaft ends at 11.
    Press("btnStep10");
    Press("upgradeDialog/btnUpgrade");
    Press("upgradeDialog/btnClose");
    EXPECT_EQ(game.TextOf("shaft1/lvText"), "11");
  }

  void HireForEveryStation() {
    for (const std::string station : {"shaft1", "elevator", "warehouse"}) {
      Press(station + "/managerBtn");
      Press("managersList/hireBtn");
      Press("managersList/btnClose");
      EXPECT_TRUE(game.Shows(station + "/buffBtn")) << station;
    }
    const double before = Coins();
    EXPECT_TRUE(game.WaitUntil([&] { return Coins() > before; })) << "the managers run the mine";
  }

  void ReplaceAndSellTheShaftManager() {
    // Remembered to prove the swap. The second hire waits until it is assigned, which moves the
    // first one to the waiting card; that is the one sold below.
    const auto first = StationAt(kShaft1).Manager();
    Press("shaft1/managerBtn");
    Press("managersList/hireBtn");
    Press("unassignedContent/assignBtn");
    EXPECT_NE(StationAt(kShaft1).Manager(), first);
    Press("unassignedContent/sellBtn");
    // Read only just before the tap, because the staffed mine earns all the time.
    const double before = Coins();
    game.Tap("sellManagerWin/btnSell");
    EXPECT_GT(Coins(), before);
    EXPECT_EQ(ZGameDataMgr::Managers(EManagerType::Shaft).GetManagerList(kMine).size(), 1U);
    Press("managersList/btnClose");
  }

  void RunASkill() {
    Press("shaft1/buffBtn");
    game.Tap("useBuff/btnWatchAd");
    WatchAd(game);
    EXPECT_EQ(StationAt(kShaft1).Manager()->_status, EManagerStatus::InEffect);
    EXPECT_TRUE(game.Shows("shaft1/coolText"));
    EXPECT_FALSE(game.Shows("shaft1/buffBtn"));
  }

  void LeaveAndCollect(double seconds) {
    Restart(seconds);
    // The whole absence is counted, so callers must not stay away longer than the game pays for.
    // The margin of one percent takes in what the mine earns while the window is open.
    const double expected = ViewManager::IdleIncome(kMine).ToDouble() * seconds;
    const double before = Coins();
    Press("offlineView/btnCollect");
    // With an expected sum of zero the comparison below would prove nothing.
    ASSERT_GT(expected, 0);
    EXPECT_NEAR(Coins() - before, expected, expected / 100);
  }

  // Scrolls down to a button of the last row, and stays away until the mine has earned its price.
  void SaveUpAndPress(std::string_view button) {
    // Twenty absences are the limit, so a price out of reach ends in a failed press instead of an
    // endless loop. Each restart shows the mine afresh, which is why every round scrolls down
    // again.
    for (int absences = 0; absences < 20; ++absences) {
      Press("btnToBottom");
      if (game.CanTap(button)) break;
      LeaveAndCollect(ZGameDataMgr::kMaxOfflineSeconds);
    }
    Press(button);
  }

  void DigDownToTheBarrier() {
    for (const std::string shaft : {"shaft2", "shaft3", "shaft4"}) {
      SaveUpAndPress("lockShaft/unlockBtn");
      EXPECT_TRUE(game.Shows(shaft));
    }
    Press("AdBoost/btnClose");  // The fourth shaft introduces it.
    // After the fourth shaft the barrier takes the place of the lock row.
    EXPECT_FALSE(game.Shows("lockShaft"));
  }

  void ClearTheBarrier() {
    SaveUpAndPress("barrier/barrierBtn");
    EXPECT_FALSE(game.Shows("barrier/barrierBtn"));
    // The barrier needs two minutes, so the limit of 150 seconds leaves some room.
    game.TapWhenReady("gainChest/btnTake", 150);
    game.Wait(3);
    EXPECT_FALSE(game.Shows("barrier"));
    SaveUpAndPress("lockShaft/unlockBtn");
    EXPECT_TRUE(game.Shows("shaft5"));
  }
};

TEST_F(MineRoad, FromTheFirstLoadToBeyondTheFirstBarrier) {
  ASSERT_NO_FATAL_FAILURE(CarryOneLoadByHand());
  UpgradeTheShaft();
  HireForEveryStation();
  ReplaceAndSellTheShaftManager();
  RunASkill();
  DigDownToTheBarrier();
  ClearTheBarrier();

  LeaveAndCollect(kHour);
  EXPECT_EQ(game.TextOf("shaft1/lvText"), "11");
  // The first shaft, three dug down to the barrier and one beyond it make five.
  EXPECT_EQ(ZGameDataMgr::_mineDataMgr().GetShaftCount(kMine), 5);
}

}  // namespace
}  // namespace lw::test
