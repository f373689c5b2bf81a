/*
 * Computes an elevator's load, speeds and output from one template row, a level, the milestones
 * and the current buff. Loading fills the template, the milestones and the overseer data, which
 * the calculations then read without changing them. Output builds on load and travel factor and
 * also needs the number of shafts in the mine. Since the buff and shaft count are fetched on each
 * call, results can change while the level stays the same.
 */
#include "data/config/l_elevator_manager.h"

#include "core/game_const.h"
#include "data/config/table_reading.h"
#include "data/state/mine_data_mgr.h"
#include "data/z_game_data_mgr.h"
#include "engine/run_state.h"

namespace lw {
namespace {

// Passed to both load and loading speed, next to their pair of growth factors for before and after
// 20.
constexpr int kGrowthSplit = 20;
// What each shaft adds to a round trip at a travel factor of 1.
constexpr double kSecondsPerShaft = 4;

struct ElevatorTemplate {
  ElevatorItem _elevatorData;
};

ElevatorRow ReadElevatorRow(const CSVDataObject& row) {
  return {.loadingSpeed = ReadAmount(row, "LoadingSpeed", "LoadingSpeedUnits"),
          .loadingSpeedXBefore20 = row.Float("LoadingSpeedXBefore20"),
          .loadingSpeedXAfter20 = row.Float("LoadingSpeedXAfter20"),
          .load = ReadAmount(row, "Load", "LoadUnits"),
          .loadXBefore20 = row.Float("LoadXBefore20"),
          .loadXAfter20 = row.Float("LoadXAfter20"),
          .moveSpeed = row.Float("MovementSpeed"),
          .movementSpeedX = row.Float("MovementSpeedX"),
          .updateCost = ReadAmount(row, "UpdateCost", "UpdateUnits"),
          .updateCostXBefore20 = row.Float("UpdateCostXBefore20"),
          .updateCostXAfter20 = row.Float("UpdateCostXAfter20")};
}

}  // namespace

void LElevatorManager::LoadDataMgr() {
  // Parsing adds to the milestones, so those of an earlier load would otherwise remain beside the
  // new ones.
  Table().milestones.clear();
  ReadRequiredTable("elevatorLvData", ParseElevator);
  ReadTable("elevatorLvDataIf", ParseElevatorIf);
  ReadRequiredTable("elevatorOverseer", ParseElevatorOverseer);
}

void LElevatorManager::ParseElevator(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int index = row.Int("Index", GameConst::_ELEVATOR_ID_BEGIN, GameConst::_ELEVATOR_ID_END);
    // Every row is cloned onto the same record; the table's index is range-checked but does not
    // select a separate template.
    RunState<ElevatorTemplate>()._elevatorData.Clone(ElevatorItem(index, ReadElevatorRow(row)));
  }
}

void LElevatorManager::ParseElevatorIf(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    Table().AddMilestone(
        row, "level",
        {.speed = row.Float("loadingspeed"), .load = row.Float("load"), .reward = row.Int("reward")});
  }
}

void LElevatorManager::ParseElevatorOverseer(const CSVTable& table) { Table().ParseOverseer(table); }

const ElevatorItem& LElevatorManager::elevatorData() { return RunState<ElevatorTemplate>()._elevatorData; }

BigNumber LElevatorManager::GetLoad(const ElevatorItem& item, int level) {
  const Growth growth{item.loadXBefore20, item.loadXAfter20, kGrowthSplit};
  return Table().Grown(item.load, growth, &Milestone::load, level, ZGameDataMgr::GetElevatorBuff());
}

BigNumber LElevatorManager::GetLoadingSpeed(const ElevatorItem& item, int level) {
  const Growth growth{item.loadingSpeedXBefore20, item.loadingSpeedXAfter20, kGrowthSplit};
  return Table().Grown(item.loadingSpeed, growth, &Milestone::speed, level, ZGameDataMgr::GetElevatorBuff());
}

float LElevatorManager::GetMovemontSpeed(const ElevatorItem& item, int level) {
  // Unlike load and loading speed, this takes one growth factor and no split, and neither
  // milestones nor the elevator buff affect it.
  return static_cast<float>(Growth{item.movementSpeedX}.At(level));
}

BigNumber LElevatorManager::GetExtraction(const ElevatorItem& item, int level, MineType mineType) {
  const int shafts = ZGameDataMgr::_mineDataMgr().GetShaftListCount(mineType);
  // One full load is divided by the time of a round trip. A load of 400 at a travel factor of 1
  // with 5 shafts gives 400 / (4 * 5) = 20 per second. The mine must have at least one shaft, as
  // the count is part of the divisor.
  return GetLoad(item, level).Multiply(GetMovemontSpeed(item, level) / (kSecondsPerShaft * shafts));
}

}  // namespace lw
