/*
 * Holds one table per kind of station, with its milestones and manager terms, and derives levels,
 * rewards and prices from them. The tables live in the run's state and are reached through `Of`.
 * Parsing has to fill them before the figures mean anything. Most figures for a level rest on
 * `Passed`, which cuts the milestone list at that level, so the order in which milestones were
 * added matters.
 */
#include "data/config/station_table.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/csv_table.h"
#include "data/config/table_cells.h"
#include "data/state/warehouse_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/run_state.h"

namespace lw {
namespace {

// The hire price grows at one rate for this many hires, and at another after them.
constexpr int kEarlyHires = 3;

// The entries must stand in the order of the `EManagerType` numbers, because `Of` uses the number
// as the index. A number outside the array makes `at` throw.
struct StationTables {
  std::array<StationTable, 3> byType = {StationTable(EManagerType::Shaft),
                                        StationTable(EManagerType::Elevator),
                                        StationTable(EManagerType::Warehouse)};
};

template <class T>
T ByTitle(const std::array<T, 3>& values, EManagerTitle title) {
  // A negative title turns into a huge unsigned position, so it fails the range check like one
  // that is too large, and both give zero.
  const auto position = static_cast<size_t>(title);
  return position < values.size() ? values[position] : T{};
}

}  // namespace

StationTable& StationTable::Of(EManagerType type) {
  return RunState<StationTables>().byType.at(static_cast<size_t>(type));
}

void StationTable::AddMilestone(const CSVDataObject& row, std::string_view levelColumn, Milestone milestone) {
  milestone.level = row.Int(levelColumn);
  // The check must come before the append, or the milestone would find itself and count as a
  // repeat.
  RequireNewKey(std::ranges::count(milestones, milestone.level, &Milestone::level) == 0, row, levelColumn);
  milestones.push_back(milestone);
}

void StationTable::ParseOverseer(const CSVTable& table) {
  // Only this column prefix differs between stations: index 0 reads "MiningSpeedLevel1" for a
  // shaft and "LoadingSpeedLevel1" for the others.
  const std::string_view work = type_ == EManagerType::Shaft ? "MiningSpeed" : "LoadingSpeed";
  for (const CSVDataObject& row : table.Rows()) {
    overseer.price = row.Big("Price");
    overseer.price.FixNumberLowerThan1000();
    overseer.priceXBefore3 = row.Int("PriceXBefore3");
    overseer.priceXAfter3 = row.Int("PriceXAfter3");
    overseer.sellOff = row.Float("SellPriceOff");
    for (size_t title = 0; title < overseer.effectTime.size(); ++title) {
      overseer.updatePrice[title] = row.Float(fmt::format("UpdatePriceLevel{}", title + 1));
      overseer.walkingSpeed[title] = row.Float(fmt::format("WalkingSpeedLevel{}", title + 1));
      overseer.workSpeed[title] = row.Float(fmt::format("{}Level{}", work, title + 1));
      overseer.effectTime[title] = row.Int(fmt::format("lv{}Activity", title + 1));
    }
  }
}

std::span<const PropertyType> StationTable::properties() const {
  using enum PropertyType;
  // These arrays are static because the returned span only points at them.
  static constexpr PropertyType kShaft[] = {MineExtraction, Miners, MinerWalkingSpeed, MiningSpeed,
                                            WorkerCapacity};
  static constexpr PropertyType kElevator[] = {EleExtraction, EleLoad, EleMovementSpeed, EleLoadingSpeed};
  static constexpr PropertyType kWarehouse[] = {TranExtraction, LoadingSpeed, LoadperTransporter,
                                                Transporters, WalkingSpeed};
  if (type_ == EManagerType::Shaft) return kShaft;
  if (type_ == EManagerType::Elevator) return kElevator;
  return kWarehouse;
}

EManagerBufKind StationTable::workSkill() const {
  return type_ == EManagerType::Shaft ? EManagerBufKind::MiningSpeed : EManagerBufKind::LoadingSpeed;
}

std::span<const Milestone> StationTable::Passed(int level) const {
  const auto ahead = [level](const Milestone& milestone) { return milestone.level > level; };
  // Nothing sorts the milestones, so rows must come in rising level order: the search stops at the
  // first one above `level`. With milestones at 10, 25 and 50, level 25 gives the first two and
  // level 24 only the first. The span points into the vector, so adding or clearing milestones
  // invalidates it.
  return {milestones.begin(), std::find_if(milestones.begin(), milestones.end(), ahead)};
}

BigNumber StationTable::Grown(const BigNumber& base, const Growth& growth, float Milestone::*factor,
                              int level, float card) const {
  // The card's multiplier applies to the whole growth factor, so 1 leaves the figure unchanged and
  // 0 wipes it out.
  return base.Multiply(growth.At(level, Passed(level), factor) * card);
}

int StationTable::Workers(int level, int beforeFirstMilestone) const {
  const auto passed = Passed(level);
  return passed.empty() ? beforeFirstMilestone : passed.back().workers;
}

MilestoneSpan StationTable::GetBoost(int level) const {
  const auto passed = Passed(level);
  MilestoneSpan span;
  if (!passed.empty()) span.level1 = passed.back().level;
  // The number of passed milestones is also the index of the next one. With milestones at 10, 25
  // and 50, level 30 gives 25 to 50 and level 5 gives 0 to 10. At level 50 `level2` keeps its
  // default of 1, and the span tests false.
  if (passed.size() < milestones.size()) span.level2 = milestones[passed.size()].level;
  return span;
}

int StationTable::Rewards(int from, int to) const {
  int diamonds = 0;
  for (const Milestone& milestone : milestones) {
    // The lower end is left out and the upper one included, so upgrades in steps pay each
    // milestone once: going from 10 to 25 pays the one at 25, and going on from 25 to 50 does not
    // pay it again.
    if (from < milestone.level && milestone.level <= to) diamonds += milestone.reward;
  }
  return diamonds;
}

BigNumber StationTable::GetHireManagerCost(int count) const {
  // The curve is read at `count + 1`, so the first hire, with a count of 0, asks for level 1. The
  // split is shifted by the same one, to 4, which matches a count of 3.
  const Growth growth{static_cast<float>(overseer.priceXBefore3), static_cast<float>(overseer.priceXAfter3),
                      kEarlyHires + 1};
  return PriceCurve{overseer.price, growth}.At(count + 1);
}

float StationTable::GetBufValue(EManagerBufKind kind, EManagerTitle title) const {
  if (kind == EManagerBufKind::UpgradeCost) return ByTitle(overseer.updatePrice, title);
  if (kind == EManagerBufKind::MovementSpeed) return ByTitle(overseer.walkingSpeed, title);
  // The other station's work skill gives 0 here, such as `MiningSpeed` asked of an elevator.
  return kind == workSkill() ? ByTitle(overseer.workSpeed, title) : 0;
}

int StationTable::GetEffectTime(EManagerTitle title) const { return ByTitle(overseer.effectTime, title); }

int AffordableLevels(const StationItem& item, float discount) {
  const BigNumber& coins = ZGameDataMgr::_warehouseDataMgr().gameCoin();
  return item.price().Affordable(item.level, LevelCap(item.type()), coins, discount);
}

}  // namespace lw
