// Plays one mine over the real tables and formulas, without a break and without ads, boosts, cards or
// research, always relieving the bottleneck. It steps from purchase to purchase, so weeks take a moment.
// What it does counts towards the achievements.
#pragma once

#include <array>
#include <vector>

#include "data/config/barrier_item.h"
#include "data/config/task_item.h"
#include "data/station.h"

#include "support/durations.h"

namespace lw::test {

class SteadyPlayer {
 public:
  // Starts the mine anew, with the starting coins. The game's data must be loaded.
  explicit SteadyPlayer(MineType mine);

  void PlayUntilShaft(int count);
  // Goes on investing while that brings `price` nearer, then saves up and pays it.
  void SaveUpFor(double price);
  // Plays on until the task is met. Spins of the wheel take no time.
  void Meet(const TaskTarget& target);
  void Receive(double coins) { coins_ += coins; }

  // Coins per second.
  [[nodiscard]] double Income() const;
  [[nodiscard]] double seconds() const { return seconds_; }
  [[nodiscard]] double longestWait() const { return longestWait_; }
  // The share of the time in which that kind of station held the mine back.
  [[nodiscard]] double BottleneckShare(EManagerType type) const;

 private:
  // One more level of a station, and what it would do.
  struct Offer {
    Station station;
    double yield = 0;
    double gain = 0;
    double price = 0;
  };

  [[nodiscard]] static Offer Quote(const Station& station);
  [[nodiscard]] double Yield(EManagerType type) const;
  [[nodiscard]] EManagerType Bottleneck() const;
  [[nodiscard]] const BarrierItem* NextBarrier() const;
  [[nodiscard]] double NextShaftWorth() const;

  void BuyNext();
  void Upgrade(Offer& offer);
  void OpenShaft();
  void Hire(EManagerType type);
  void Pay(double price);
  void Wait(double seconds);

  MineType mine_;
  double multiplier_;
  double coins_;
  double seconds_ = 0;
  double longestWait_ = 0;
  std::array<double, 3> bottleneckSeconds_{};
  std::array<int, 3> hires_{};
  std::vector<Offer> shafts_;
  Offer elevator_;
  Offer warehouse_;
};

}  // namespace lw::test
