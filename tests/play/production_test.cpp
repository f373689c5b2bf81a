// The road of the ore, from the rock face to the wallet.
#include <numeric>

#include "data/config/l_elevator_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/state/boost_mgr.h"
#include "data/state/chest_data_mgr.h"
#include "engine/anim/skeleton.h"
#include "engine/platform/random.h"
#include "engine/ui/image.h"
#include "support/mine_fixture.h"
#include "views/mine/miner_view.h"
#include "views/mine/transporter_view.h"

namespace lw::test {
namespace {

using enum EManagerBufKind;

// Follows ore through a mine by tapping and letting frames run: miners fill a shaft's box, the
// elevator car carries boxes to the store, and transporters bring the store's content into the
// wallet. A test either starts a station with a tap or staffs it so that it keeps going, and some
// put ore straight into a box to skip the digging. The amounts are read at the stops along the
// way, so a loss shows up at the stage that caused it. Timing checks rest on the level 1 trip
// below, and upgrades are made only where a second miner or more load is wanted.
class Production : public MineFixture {
 protected:
  // A level 1 miner walks 2 s each way and digs this much in 4 s.
  static constexpr double kSackful = 20;
  // 2 s out, 4 s of digging and 2 s back.
  static constexpr double kTripSeconds = 8;
  // Deliveries are noticed only at a frame's end, so measured times get this much play.
  static constexpr double kAFewFrames = 0.3;

  int WorkingMiners() {
    return static_cast<int>(std::ranges::count_if(game.stage().FindAll<MinerView>(), &MinerView::working));
  }
  // Call it after the tap that sends the car, since an idle car meets the condition at once. A
  // failed ASSERT leaves only this helper, and the test goes on.
  void AwaitIdleCar() {
    ASSERT_TRUE(game.WaitUntil([] { return !Mine().elevator->working; }));
  }
};

TEST_F(Production, ThreeTapsTurnOneSackIntoCoins) {
  const double before = Coins();
  game.Tap("shaft1/minerParent");
  game.Wait(1);
  game.Tap("shaft1/minerParent");
  // The second tap came in mid-trip and must not queue another. Three trips' time would reveal a
  // second sack as 40 in the box.
  game.Wait(3 * kTripSeconds);
  EXPECT_EQ(InBox(0), kSackful);
  EXPECT_EQ(game.TextOf("shaft1/coinValueText"), "20.0");

  game.Tap("elevator/tower");
  AwaitIdleCar();
  EXPECT_EQ(InBox(0), 0);
  EXPECT_EQ(game.TextOf("storeText"), "20.0");

  game.Tap("warehouse/workArea");
  game.WaitFor("transporter/valueText");
  EXPECT_NEAR(InCarts(), kSackful, 1e-9);
  // A boost counts from the delivery, not from the pick-up.
  ZGameDataMgr::_boostMgr().WatchAdBoost();
  game.WaitFor("flutter");
  EXPECT_NEAR(Coins() - before, 2 * kSackful, 1e-9);
  EXPECT_TRUE(game.Shows("boostImg"));
  game.Wait(1);
  EXPECT_FALSE(game.Shows("flutter"));

  // The store is empty now, so the wait is expected to run out its limit and return false.
  game.Tap("warehouse/workArea");
  EXPECT_FALSE(game.WaitUntil([this] { return game.Shows("flutter"); }, 12)) << "an empty cart earns nothing";
}

TEST_F(Production, ASkillSpeedsUpItsOwnLegOfTheTripWhileItRuns) {
  const auto manager = Staff(kShaft1);
  // The inner lambda captures the box's content anew at each call. As a call returns right after a
  // delivery, the next one measures a whole trip.
  const auto trip = [this] { return SecondsUntil([before = InBox(0)] { return InBox(0) > before; }); };
  EXPECT_NEAR(trip(), kTripSeconds, kAFewFrames);
  manager->Effective();
  // Staff's default skill halves both walks and leaves the 4 s of digging alone.
  EXPECT_NEAR(trip(), 1 + 4 + 1, kAFewFrames);
  // Kind and value change while the skill is running, so the next trip must take up the new ones:
  // digging falls from 4 s to 1 s and the walks are back at 2 s.
  manager->_bufKind = MiningSpeed;
  manager->_bufValue = 3;
  EXPECT_NEAR(trip(), 2 + 1 + 2, kAFewFrames);
  manager->Idle();
  EXPECT_NEAR(trip(), kTripSeconds, kAFewFrames);

  Dismiss(kShaft1);
  game.Wait(3 * kTripSeconds);
  // Four measured trips and the one under way make five sacks. The 24 s would have room for more,
  // so a sixth would show.
  EXPECT_EQ(InBox(0), 5 * kSackful) << "the trip under way is finished, and no other begins";
}

TEST_F(Production, ANewMinerWaitsForTheFirstAndThenJoinsIn) {
  Staff(kShaft1);
  game.Wait(1);
  // The first miner is already on its way when nine more levels bring the second.
  StationAt(kShaft1).Upgrade(9);
  // The newcomer is expected at the front of the list; the check of its index keeps the test from
  // watching the first miner by mistake.
  MinerView& second = *game.stage().FindAll<MinerView>().front();
  ASSERT_EQ(second.index, 1);
  const float home = second.object().position().x;
  ASSERT_TRUE(game.WaitUntil([] { return InBox(0) > 0; }));
  // Until the first miner has delivered, the second has not moved at all.
  EXPECT_EQ(second.object().position().x, home);
  game.Wait(1);
  EXPECT_GT(second.object().position().x, home);
}

TEST_F(Production, AMinerHiredBetweenTwoTripsWorksToo) {
  Staff(kShaft1);
  // The upgrade must fall into the short gap in which the only miner has ended one trip and not
  // begun the next.
  ASSERT_TRUE(game.WaitUntil([this] { return WorkingMiners() == 0; }));
  StationAt(kShaft1).Upgrade(9);
  game.Wait(1);
  EXPECT_EQ(WorkingMiners(), 2);
}

TEST_F(Production, AFullCarLeavesTheRestAndGoesStraightUp) {
  DigDownTo(2);
  const double load = LElevatorManager::GetLoad(Elevator()).ToDouble();
  // 30 more than the car can hold, so it is full after the first shaft and has no room for the 7
  // below.
  Shaft(0).AddCollectCoin(BigNumber(load + 30));
  Shaft(1).AddCollectCoin(BigNumber(7));
  const Object& car = *Mine().elevator->elevator;
  const float rest = car.position().y;
  float deepest = 0;
  bool lookedFull = false;
  game.Tap("elevator/tower");
  // Depth and picture are sampled inside the condition, because the car is back at the top and
  // empty by the time the wait ends.
  ASSERT_TRUE(game.WaitUntil([&] {
    deepest = std::max(deepest, rest - car.position().y);
    lookedFull |= Mine().elevator->gold->sprite() == LoadSprite("Icon/mine1_full");
    return !Mine().elevator->working;
  }));
  // 50 is the first shaft's depth; a needless call at the second would take the car deeper.
  EXPECT_FLOAT_EQ(deepest, 50);
  EXPECT_TRUE(lookedFull);
  EXPECT_FALSE(game.Shows("elevator/gold"));
  EXPECT_NEAR(InStore(), load, 1e-9);
  EXPECT_NEAR(InBox(0), 30, 1e-9);
  EXPECT_EQ(InBox(1), 7);
}

TEST_F(Production, ANewShaftIsServedOnTheWayDownButNotOnTheWayUp) {
  Shaft(0).AddCollectCoin(BigNumber(10));
  game.Tap("elevator/tower");
  // The car has begun to load the 10, so the 5 added next come too late for this trip.
  ASSERT_TRUE(game.WaitUntil([] { return InCar() > 0; }));
  Shaft(0).AddCollectCoin(BigNumber(5));
  DigDownTo(2);
  Shaft(1).AddCollectCoin(BigNumber(1));
  // The second shaft was dug while the car stood at the first, and is still served. Its box
  // running empty tells that the car has been there.
  ASSERT_TRUE(game.WaitUntil([] { return InBox(1) == 0; }));
  // Gives the car time to turn for home before the third shaft appears.
  game.Wait(0.3);
  DigDownTo(3);
  Shaft(2).AddCollectCoin(BigNumber(2));
  AwaitIdleCar();
  // 10 from the first shaft and 1 from the second.
  EXPECT_NEAR(InStore(), 11, 1e-9);
  EXPECT_NEAR(InBox(0), 5, 1e-9) << "ore that comes during the loading waits";
  EXPECT_EQ(InBox(2), 2);
}

TEST_F(Production, LeavingTheMineKeepsTheCarsCargo) {
  Shaft(0).AddCollectCoin(BigNumber(60));
  game.Tap("elevator/tower");
  // An empty box means that the whole 60 are in the car when the mine is left.
  ASSERT_TRUE(game.WaitUntil([] { return InBox(0) == 0; }));
  Visit(MineType::Diamond);
  Visit(kMine);
  EXPECT_EQ(game.TextOf("loadText"), "60.0");
  game.Tap("elevator/tower");
  AwaitIdleCar();
  EXPECT_NEAR(InStore(), 60, 1e-9);
}

TEST_F(Production, NoOreIsLostOrMadeOverALongRunOfUnevenFrames) {
  constexpr int kFloors = 4;
  DigDownTo(kFloors);
  // With a wallet of 0, the coins are just what the transporters delivered.
  SetCoins(0);
  double dug = 0;
  std::array<double, kFloors> lastSeen{};
  std::vector<Subscription> tallies;
  // Stations and managers are listed in the same order, elevator, warehouse, then shafts. Both end
  // up with kFloors + 2 = 6 entries, and the random indices below must stay under that.
  std::vector stations{kElevator, kWarehouse};
  std::vector managers{Staff(kElevator, LoadingSpeed, 2), Staff(kWarehouse, LoadingSpeed, 3)};
  for (int i = 0; i < kFloors; ++i) {
    stations.push_back(kShaft1 + i);
    managers.push_back(Staff(kShaft1 + i, i % 2 == 0 ? MiningSpeed : MovementSpeed, 1.5F));
    // Only a rise counts as dug; a fall is the car loading. From 20 to 40 adds 20, from 40 to 10
    // adds nothing. The index is copied because the callback outlives its turn of the loop.
    tallies.push_back(Shaft(i).ChangeNum.Subscribe([&, i] {
      dug += std::max(0.0, InBox(i) - lastSeen[i]);
      lastSeen[i] = InBox(i);
    }));
  }
  // What is dug but not yet paid out: boxes, car, store and carts. Together with the coins it must
  // equal dug at any moment.
  const auto held = [&] {
    return std::reduce(lastSeen.begin(), lastSeen.end()) + InCar() + InStore() + InCarts();
  };

  // A fixed seed, so that a failing frame comes again in the next run.
  RandomStream chance(7);
  for (int frame = 0; frame < 12000; ++frame) {
    // Frames last from about 1/40 s to 1/3 s, to catch amounts that depend on the step's length.
    SetTargetFrameRate(chance.Int(3, 40));
    if (frame % 100 == 0) StationAt(stations[chance.Int(0, kFloors + 2)]).Upgrade(chance.Int(1, 6));
    if (frame % 700 == 0) managers[chance.Int(0, kFloors + 2)]->Effective();
    game.Step();
    // The tolerance grows with the sum, as rounding does. While nothing is dug it is 0, and both
    // sides are exactly 0.
    ASSERT_NEAR(held() + Coins(), dug, dug * 1e-11) << "in frame " << frame;
  }

  // Nobody hangs on a remainder: once the digging stops, the mine runs quite empty.
  for (int i = 0; i < kFloors; ++i) Dismiss(kShaft1 + i);
  // Enough capacity to clear what has piled up within the 120 s; these two stations keep their
  // managers.
  StationAt(kElevator).Upgrade(300);
  StationAt(kWarehouse).Upgrade(300);
  game.Wait(120);
  EXPECT_EQ(WorkingMiners(), 0);
  // Compared exactly: even a tiny rest left in a box would fail.
  EXPECT_EQ(lastSeen, decltype(lastSeen){});
  EXPECT_EQ(InCar() + InStore(), 0);
  // Guards against a run that balances only because hardly anything moved.
  EXPECT_GT(dug, 1e6);
  EXPECT_NEAR(Coins(), dug, dug * 1e-11);
}

TEST_F(Production, ACardDressesOnlyItsOwnKindOfWorker) {
  ZGameDataMgr::_chestDataMgr().useCardHandler(CardType::Miner, 1104);
  ZGameDataMgr::_chestDataMgr().useCardHandler(CardType::Elevator, 1002);
  EXPECT_EQ(game.Find<MinerView>().skeleton->figure(), "miner/miner_1104");
  // No transporter card was used, so this worker keeps its usual figure.
  EXPECT_EQ(game.Find<TransporterView>().skeleton->figure(), "transporter/transporter_1200");
  EXPECT_EQ(Mine().elevator->manImg->sprite().Path(), "Elevator/1002");
}

}  // namespace
}  // namespace lw::test
