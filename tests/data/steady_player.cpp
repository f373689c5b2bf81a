/*
 * Plays one mine with a simple strategy to measure how long the game's prices make a player wait.
 * BuyNext spends on the slowest stage, purchases go through Pay, and Pay calls Wait to let time
 * pass until the money is there. Coins and seconds are the simulation's own numbers and the wallet
 * is not used, but upgrades, new shafts and achievements go to the real managers. The offers are
 * cached quotes, so they must be renewed whenever a station changes.
 */
#include "steady_player.h"

#include <algorithm>

#include "core/game_const.h"
#include "data/config/l_barrier_manager.h"
#include "data/config/l_shaft_manager.h"
#include "data/state/achievement_mgr.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"

namespace lw::test {
namespace {

using enum EManagerType;

constexpr int kFirstShaft = GameConst::_SHAFT_ID_BEGIN;
// Income doubles for about this many times the price of a single level.
constexpr double kLevelsToDouble = 300;

// The count is of managers already hired, so 0 gives the price of the first.
double HirePrice(EManagerType type, int hired) {
  return StationTable::Of(type).GetHireManagerCost(hired).ToDouble();
}

void Count(AchievementType type, double amount = 1) {
  ZGameDataMgr::_achievementMgr().CompleteAchievement(type, BigNumber(amount));
}

}  // namespace

SteadyPlayer::SteadyPlayer(MineType mine)
    : mine_(mine),
      multiplier_(ZGameDataMgr::GetBuffValue(mine)),
      coins_(WarehouseDataMgr::kStartingCoins),
      elevator_(Quote(*Station::Find(mine, Elevator, 0))),
      warehouse_(Quote(*Station::Find(mine, Warehouse, 0))) {
  const int first = ZGameDataMgr::_mineDataMgr().GetShaftDataList(mine).front()->index;
  shafts_.push_back(Quote(*Station::Find(mine, Shaft, first)));
  // Hiring comes last because Pay divides by Income, which needs the quotes of all three stages.
  for (const EManagerType type : {Shaft, Elevator, Warehouse}) Hire(type);
}

void SteadyPlayer::PlayUntilShaft(int count) {
  while (std::ssize(shafts_) < count) BuyNext();
}

// Keeps investing while a level is cheap next to the goal. For a price of 3,000,000 it buys until
// the dearer of the elevator and warehouse levels costs at least 10,000, and then waits for the
// rest.
void SteadyPlayer::SaveUpFor(double price) {
  while (std::max(elevator_.price, warehouse_.price) * kLevelsToDouble < price) BuyNext();
  Pay(price);
}

void SteadyPlayer::Meet(const TaskTarget& target) {
  switch (target.taskType) {
    case TaskType::Shaft: {
      const int position = target.targetID - kFirstShaft;
      // Shafts open in order, so those above the wanted one are opened first. Its levels are then
      // bought directly, even when another purchase would pay better.
      PlayUntilShaft(position + 1);
      while (shafts_[position].station.level() < target.count) Upgrade(shafts_[position]);
      break;
    }
    case TaskType::Elevator:
      while (elevator_.station.level() < target.count) BuyNext();
      break;
    case TaskType::Warehouse:
      while (warehouse_.station.level() < target.count) BuyNext();
      break;
    case TaskType::Manager:
      while (hires_.at(target.targetID) < target.count) Hire(static_cast<EManagerType>(target.targetID));
      break;
    // Spins are not bought with coins, so there is nothing to do.
    case TaskType::Dial: break;
  }
}

double SteadyPlayer::BottleneckShare(EManagerType type) const {
  // Needs some time to have passed, or this divides zero by zero.
  return bottleneckSeconds_[static_cast<size_t>(type)] / seconds_;
}

SteadyPlayer::Offer SteadyPlayer::Quote(const Station& station) {
  // The gain is what one more level adds, and the price is for that same level.
  const double yield = station.GetExtraction(station.level()).ToDouble();
  return {station, yield, station.GetExtraction(station.level() + 1).ToDouble() - yield,
          station.GetTotalUpdateCost(station.level() + 1).ToDouble()};
}

double SteadyPlayer::Yield(EManagerType type) const {
  if (type != Shaft) return type == Elevator ? elevator_.yield : warehouse_.yield;
  double total = 0;
  for (const Offer& shaft : shafts_) total += shaft.yield;
  return total;
}

EManagerType SteadyPlayer::Bottleneck() const {
  // On a tie the first in the list wins, so shafts go before the elevator and the elevator before
  // the warehouse.
  return std::min({Shaft, Elevator, Warehouse}, [this](auto a, auto b) { return Yield(a) < Yield(b); });
}

// Ore passes all three stages, so the slowest sets the pace: yields of 50, 30 and 40 with a
// multiplier of 2 earn 60 a second.
double SteadyPlayer::Income() const { return Yield(Bottleneck()) * multiplier_; }

const BarrierItem* SteadyPlayer::NextBarrier() const {
  // Ids run from 1 until the lookup finds none. A barrier's index counts shafts from 1, so with
  // five open the one at 6 is next.
  for (int id = 1; const BarrierItem* barrier = LBarrierManager::GetBarrierItemByID(id); ++id) {
    if (barrier->index == std::ssize(shafts_) + 1) return barrier;
  }
  return nullptr;
}

// Yield for each coin spent on the next shaft, its manager and its barrier.
double SteadyPlayer::NextShaftWorth() const {
  const int open = static_cast<int>(shafts_.size());
  const ShaftItem* row = LShaftManager::GetShaftItem(kFirstShaft + open);
  // With no shaft left to open, zero loses against any level that still adds yield.
  if (!row) return 0;
  const BarrierItem* barrier = NextBarrier();
  const double price =
      row->unlockCost.ToDouble() + HirePrice(Shaft, open) + (barrier ? barrier->barrierCost.ToDouble() : 0);
  return LShaftManager::GetExtraction(*row, 1).ToDouble() / price;
}

void SteadyPlayer::BuyNext() {
  const EManagerType bottleneck = Bottleneck();
  if (bottleneck != Shaft) return Upgrade(bottleneck == Elevator ? elevator_ : warehouse_);
  const auto worth = [](const Offer& offer) { return offer.gain / offer.price; };
  Offer& best = *std::max_element(shafts_.begin(), shafts_.end(),
                                  [&](const Offer& a, const Offer& b) { return worth(a) < worth(b); });
  // Both sides are yield per coin. A level adding 6 for 300 is worth 0.02, so a shaft yielding 50
  // for 2000, at 0.025, is opened instead.
  if (NextShaftWorth() > worth(best)) return OpenShaft();
  Upgrade(best);
}

void SteadyPlayer::Upgrade(Offer& offer) {
  // The loops above wait for levels or shafts and would never end if a capped station were simply
  // skipped.
  if (offer.station.level() == offer.station.levelCap()) throw std::runtime_error("Stuck at a level cap");
  Pay(offer.price);
  offer.station.Upgrade(1);
  // The old quote still holds the price of the level just bought.
  offer = Quote(offer.station);
  constexpr AchievementType kByStation[] = {AchievementType::UPDATE_MINERSHAFT,
                                            AchievementType::UPDATE_ELEVATOR,
                                            AchievementType::UPDATE_WAREHOUSE};
  Count(kByStation[static_cast<size_t>(offer.station.type())]);
  Count(AchievementType::UPDATE_ALL);
}

void SteadyPlayer::OpenShaft() {
  // The next barrier is found from the number of open shafts, so this must come before the new one
  // is added. Its delay passes at the old income.
  if (const BarrierItem* barrier = NextBarrier()) {
    Pay(barrier->barrierCost.ToDouble());
    Count(AchievementType::UNLOCK_BLOCK);
    Wait(barrier->timeSecond);
  }
  const int open = static_cast<int>(shafts_.size());
  Pay(LShaftManager::GetUnlockCost(kFirstShaft + open).ToDouble());
  Hire(Shaft);
  ZGameDataMgr::_mineDataMgr().UnlockShaftByIndex(mine_, kFirstShaft + open);
  shafts_.push_back(Quote(*Station::Find(mine_, Shaft, kFirstShaft + open)));
  elevator_ = Quote(elevator_.station);  // Its trips have become longer.
}

void SteadyPlayer::Hire(EManagerType type) {
  // Charges for the managers hired so far and then counts this one.
  Pay(HirePrice(type, hires_[static_cast<size_t>(type)]++));
  Count(AchievementType::MANAGER_HIRE);
}

void SteadyPlayer::Pay(double price) {
  // With 200 coins, a price of 500 and an income of 30, the wait is 10 seconds. Enough coins make
  // it zero.
  const double wait = std::max(0.0, (price - coins_) / Income());
  // Only waits for money count here; the delay of a barrier goes straight to Wait.
  longestWait_ = std::max(longestWait_, wait);
  Wait(wait);
  // Rounding can leave the coins a trace below the price, which must not become a debt.
  coins_ = std::max(0.0, coins_ - price);
}

// Nothing is bought during the wait, so one income and one bottleneck hold for the whole span.
void SteadyPlayer::Wait(double seconds) {
  seconds_ += seconds;
  bottleneckSeconds_[static_cast<size_t>(Bottleneck())] += seconds;
  coins_ += Income() * seconds;
  Count(AchievementType::GOLD_COLLECT, Income() * seconds);
}

}  // namespace lw::test
