// The world map and the prestige window, played by taps.
#include "core/localize.h"
#include "data/config/l_mine_manager.h"
#include "support/mine_fixture.h"

namespace lw::test {
namespace {

// Shared by the map tests and, through PrestigePlay, by those of the prestige window.
class MapPlay : public MineFixture {
 protected:
  static MineDataMgr& Mines() { return ZGameDataMgr::_mineDataMgr(); }
  static double UnlockPrice() { return LMineManager::GetUnlockCost(MineType::Diamond).ToDouble(); }

  // The sign-in popup is dismissed first, so that it cannot take the tap meant for the map button.
  void TapIsland(std::string_view island) {
    DismissSignIn();
    Press("btnMap");
    Press(island);
  }
};

TEST_F(MapPlay, OnlyTheNextMineIsForSaleAndOnlyForItsFullPrice) {
  // One percent short: with the price shown as 50.00B, this is 49.5B.
  SetCoins(UnlockPrice() * 0.99);
  Press("btnMap");
  EXPECT_TRUE(game.Shows("island1/herePin"));
  EXPECT_FALSE(game.Shows("island1/forSale"));
  EXPECT_EQ(game.TextOf("island2/value"), "50.00B");
  EXPECT_FALSE(game.Shows("island2/lock"));
  EXPECT_FALSE(game.CanTap("island3"));
  EXPECT_FALSE(game.Shows("island3/card"));
  EXPECT_EQ(game.TextOf("island3/condition"), "After the Diamond Mine");

  Press("island2");
  // The button can be pressed without enough coins. The answer is a message, while the mine stays
  // locked and the balance stays as it was.
  Press("unlockBtn");
  EXPECT_TRUE(game.ShowsText(Localize("NoEnoughCoin")));
  EXPECT_FALSE(Mines().IsMineUnlock(MineType::Diamond));
  EXPECT_DOUBLE_EQ(Coins(), UnlockPrice() * 0.99);

  // The island's window is still open, so the button can be pressed again at once. Exactly the
  // price is enough and leaves zero.
  SetCoins(UnlockPrice());
  Press("unlockBtn");
  EXPECT_EQ(game.stage().sceneName(), "Mine2");
  EXPECT_EQ(Coins(), 0);

  Restart();
  EXPECT_EQ(ViewBase::CurrentMine(), MineType::Diamond);
  Press("btnMap");
  EXPECT_TRUE(game.Shows("island2/herePin"));
  EXPECT_TRUE(game.Shows("island3/forSale"));
  EXPECT_FALSE(game.CanTap("island4"));
}

TEST_F(MapPlay, AnUnlockSurvivesAQuitBeforeTheNewMineIsShown) {
  SetCoins(3 * UnlockPrice());
  TapIsland("island2");
  // A bare tap leaves the scene load unfinished, and the assertion below confirms it. The restart
  // then falls between the payment and the new scene, where unlock and price must both be saved
  // already: 3 - 1 = 2 prices.
  game.Tap("unlockBtn");
  ASSERT_TRUE(game.stage().LoadPending());
  Restart();
  EXPECT_TRUE(Mines().IsMineUnlock(MineType::Diamond));
  EXPECT_DOUBLE_EQ(Coins(), 2 * UnlockPrice());
}

TEST_F(MapPlay, AMineLeftBehindPaysForTheTimeAwayOnReturn) {
  StaffAll();
  SetCoins(UnlockPrice());
  // Taken before leaving, while the fully staffed first mine is running; the payment on return is
  // measured against it.
  const BigNumber income = ViewManager::IdleIncome(kMine);
  TapIsland("island2");
  Press("unlockBtn");
  game.Wait(100);
  Restart(900);
  DismissSignIn();
  Press("btnMap");
  EXPECT_EQ(game.TextOf("island1/value"), income.ToString() + "/s");

  Press("island1");
  EXPECT_EQ(ViewBase::CurrentMine(), kMine);
  const double before = Coins();
  // The balance is read right after the tap, before the running mine can add much. 100 seconds in
  // the other mine and 900 with the game closed make 1000 seconds of income; the margin of 10
  // covers the time spent in menus.
  game.Tap("offlineView/btnCollect");
  EXPECT_NEAR((Coins() - before) / income.ToDouble(), 1000, 10);

  const double paid = Coins();
  // With no time away there is nothing to offer, so the same absence is not paid twice.
  Restart();
  EXPECT_EQ(ViewBase::CurrentMine(), kMine);
  EXPECT_FALSE(game.Shows("offlineView"));
  EXPECT_GE(Coins(), paid * 0.999);
}

class PrestigePlay : public MapPlay {
 protected:
  static double Price() { return LMineManager::GetPrestigeCost(kMine, 0).ToDouble(); }

  void AskForPrestige() {
    Press("btnPrestige");
    Press("btnPrestigeMine");
  }

  // Leaves the confirmation open while the elevator and a transporter are both in the middle of loading.
  void ConfirmOverABusyMine() {
    DigDownTo(3);
    StaffAll();
    Staff(kShaft1 + 1);
    Mines().Upgrade(kMine, kShaft1, 20);
    Wallet().Upgrade(kMine, 40);
    // Large stocks in the shaft's box and the elevator's store give both carriers plenty to load,
    // so that their loading can be caught in progress.
    Shaft(0).AddCollectCoin(BigNumber(1e9));
    Elevator().AddStoreGameCoin(BigNumber(1e9));
    SetCoins(2 * Price());
    AskForPrestige();
    double car = InCar();
    double carts = InCarts();
    // std::exchange returns the previous reading and stores the new one, so each comparison asks
    // whether the load has grown since the last poll. Both are evaluated before the &&; joined in
    // one expression, a false first half would leave the second reading stale.
    ASSERT_TRUE(game.WaitUntil([&] {
      const bool carFills = std::exchange(car, InCar()) < InCar();
      const bool cartsFill = std::exchange(carts, InCarts()) < InCarts();
      return carFills && cartsFill;
    }));
  }

  // Checks the loads in transit as well as levels and staff, because ore still being carried could
  // otherwise reach the new mine.
  static void ExpectANewMine() {
    EXPECT_EQ(Mines().GetPrestigeLevel(kMine), 1);
    EXPECT_EQ(Mines().GetShaftCount(kMine), 1);
    EXPECT_LE(Shaft(0).level, 1);
    EXPECT_EQ(Wallet().GetWarehouseByID(kMine)->level, 1);
    EXPECT_EQ(InBox(0), 0);
    EXPECT_EQ(InCar(), 0);
    EXPECT_EQ(InStore(), 0);
    EXPECT_EQ(InCarts(), 0);
    for (const int station : {kShaft1, kElevator, kWarehouse}) {
      EXPECT_TRUE(ZGameDataMgr::Managers(TypeOf(station)).GetManagerList(kMine).empty());
    }
  }
};

TEST_F(PrestigePlay, ABusyMineStartsOverWithNothingOfTheOldOne) {
  // An ASSERT inside a helper only leaves that helper. This wrapper stops the test too, instead of
  // going on with a mine that is not busy.
  ASSERT_NO_FATAL_FAILURE(ConfirmOverABusyMine());
  const int diamonds = Diamonds();
  // The old elevator is held on to so that it can still be read after the mine has been replaced.
  const auto oldElevator = ZGameDataMgr::_elevatorDataMgr().GetElevatorByID(kMine);
  const auto oldOre = [&] { return std::pair(oldElevator->loadGameCoin(), oldElevator->storeGameCoin()); };
  std::pair<BigNumber, BigNumber> atPrestige;
  // Records the old elevator's ore at the moment of prestige. If a loading step begun before went
  // on afterwards, the values five seconds later would differ.
  const Subscription watch = Mines().LevelUp.Subscribe([&] { atPrestige = oldOre(); });
  game.Tap("btnSure");

  game.Wait(5);
  EXPECT_EQ(oldOre(), atPrestige);
  ExpectANewMine();
  // Two prices were set and one was paid, so one is left and the ratio is 1.
  EXPECT_NEAR(Coins() / Price(), 1, 1e-3);
  EXPECT_EQ(Diamonds(), diamonds + 50);
  EXPECT_EQ(ZGameDataMgr::GetBuffValue(kMine), 2);
  EXPECT_EQ(game.TextOf("prestigeLevel"), "1");

  Restart();
  ExpectANewMine();
  Press("btnPrestige");
  EXPECT_EQ(game.TextOf("curIncome"), "2X");
  EXPECT_EQ(game.TextOf("nextIncome"), "4X");
  EXPECT_TRUE(game.Shows("prestigeWin/star1"));
  EXPECT_FALSE(game.Shows("prestigeWin/star2"));
}

TEST_F(PrestigePlay, SurvivesAQuitBeforeTheMineIsShownAgain) {
  ASSERT_NO_FATAL_FAILURE(ConfirmOverABusyMine());
  const int diamonds = Diamonds();
  game.Tap("btnSure");
  ASSERT_TRUE(game.stage().LoadPending());
  // An hour away brings no offline window, since the new mine has no managers to earn anything.
  Restart(3600);
  ExpectANewMine();
  EXPECT_FALSE(game.Shows("offlineView"));
  EXPECT_NEAR(Coins() / Price(), 1, 1e-3);
  EXPECT_EQ(Diamonds(), diamonds + 50);
}

TEST_F(PrestigePlay, NeedsAConfirmationAndMoreThanItsPriceAtBothSteps) {
  // Exactly the price is not enough here, unlike when a mine is unlocked: the balance has to
  // exceed it.
  SetCoins(Price());
  AskForPrestige();
  EXPECT_FALSE(game.Shows("promptWin"));
  EXPECT_TRUE(game.ShowsText(Localize("NoEnoughCoin")));

  SetCoins(2 * Price());
  Press("btnPrestigeMine");
  Press("promptWin/btnCancel");
  Press("btnPrestigeMine");
  // The coins drop while the confirmation is open, so its own check has to refuse. The window
  // closes, and neither level nor coins change.
  SetCoins(Price());
  Press("btnSure");
  EXPECT_FALSE(game.Shows("promptWin"));
  EXPECT_EQ(Mines().GetPrestigeLevel(kMine), 0);
  EXPECT_DOUBLE_EQ(Coins(), Price());
}

TEST_F(PrestigePlay, EndsAtFiveStars) {
  // Enough for all five levels, so that only the limit on stars can end the series.
  SetCoins(1e40);
  for (int level = 0; level < 5; ++level) {
    AskForPrestige();
    Press("btnSure");
    // The mine is shown anew after each prestige, and the sign-in popup must be out of the way
    // before the next round's first press.
    DismissSignIn();
  }
  Press("btnPrestige");
  EXPECT_EQ(game.TextOf("curLevel"), "5");
  EXPECT_TRUE(game.Shows("prestigeWin/star5"));
  EXPECT_FALSE(game.Shows("btnPrestigeMine"));
  EXPECT_FALSE(game.Shows("nextIncome"));
}

}  // namespace
}  // namespace lw::test
