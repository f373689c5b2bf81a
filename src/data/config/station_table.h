// The tables that every kind of station has, milestones and the row of its managers, and what follows from
// them.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/big_number.h"
#include "data/config/growth.h"
#include "data/state/station_item.h"
#include "data/station_types.h"

namespace lw {

class CSVDataObject;
class CSVTable;

// The terms on which managers are hired and work. The arrays go by title.
struct Overseer {
  BigNumber price;
  int priceXBefore3 = 0;
  int priceXAfter3 = 0;
  float sellOff = 0;
  std::array<float, 3> updatePrice{};   // Factor on upgrade prices.
  std::array<float, 3> walkingSpeed{};  // These two are added to a speed of 1.
  std::array<float, 3> workSpeed{};     // Mining in a shaft, loading elsewhere.
  std::array<int, 3> effectTime{};
};

// The milestones before and after a level. False when none lies ahead.
struct MilestoneSpan {
  int level1 = 0;
  int level2 = 1;

  explicit operator bool() const { return level1 < level2; }
};

class StationTable {
 public:
  [[nodiscard]] static StationTable& Of(EManagerType type);

  explicit StationTable(EManagerType type) : type_(type) {}

  // Appends the milestone of `row`, whose level stands in `levelColumn` and must be new.
  void AddMilestone(const CSVDataObject& row, std::string_view levelColumn, Milestone milestone);
  // Reads the manager row; of several the last wins.
  void ParseOverseer(const CSVTable& table);

  // The rows of the upgrade dialog, in order.
  [[nodiscard]] std::span<const PropertyType> properties() const;
  // The skill that speeds up the station's own work.
  [[nodiscard]] EManagerBufKind workSkill() const;

  // The milestones up to the first one above `level`.
  [[nodiscard]] std::span<const Milestone> Passed(int level) const;
  // `base` at `level`, with the milestones' `factor` and a card's multiplier.
  [[nodiscard]] BigNumber Grown(const BigNumber& base, const Growth& growth, float Milestone::*factor,
                                int level, float card) const;
  [[nodiscard]] int Workers(int level, int beforeFirstMilestone) const;

  [[nodiscard]] MilestoneSpan GetBoost(int level) const;
  // The diamonds of the milestones above level `from`, up to level `to`.
  [[nodiscard]] int Rewards(int from, int to) const;

  [[nodiscard]] BigNumber GetHireManagerCost(int count) const;
  [[nodiscard]] float GetBufValue(EManagerBufKind kind, EManagerTitle title) const;
  [[nodiscard]] int GetEffectTime(EManagerTitle title) const;

  std::vector<Milestone> milestones;
  Overseer overseer;

 private:
  EManagerType type_;
};

// How many further levels of `item` the player's coins pay for, up to the level cap.
[[nodiscard]] int AffordableLevels(const StationItem& item, float discount);

// The operations that `LShaftManager`, `LElevatorManager` and `LWarehouseManager` share.
template <EManagerType kType>
class LStationManager {
 public:
  LStationManager() = delete;

  [[nodiscard]] static std::span<const PropertyType> _prolist() { return Table().properties(); }

  [[nodiscard]] static BigNumber GetUpdateCost(const StationItem& item, int level) {
    return item.price().At(level);
  }
  [[nodiscard]] static BigNumber GetTotalUpdateCost(const StationItem& item, int level) {
    return item.price().Total(item.level, level);
  }
  [[nodiscard]] static int GetMaxLevel(const StationItem& item, float discount) {
    return AffordableLevels(item, discount);
  }

  [[nodiscard]] static MilestoneSpan GetBoost(const StationItem& item) {
    return Table().GetBoost(item.level);
  }
  [[nodiscard]] static int GetReward(int level) { return Table().Rewards(level - 1, level); }
  [[nodiscard]] static int GetTotalReward(const StationItem& item, int addlevel) {
    return Table().Rewards(item.level, item.level + addlevel);
  }

  // The price of a manager after `count` paid hires in the mine.
  [[nodiscard]] static BigNumber GetHireManagerCost(int count) { return Table().GetHireManagerCost(count); }
  [[nodiscard]] static float GetBufValue(EManagerBufKind kind, EManagerTitle title) {
    return Table().GetBufValue(kind, title);
  }
  [[nodiscard]] static int GetEffectTime(EManagerTitle title) { return Table().GetEffectTime(title); }

 protected:
  static StationTable& Table() { return StationTable::Of(kType); }
};

}  // namespace lw
