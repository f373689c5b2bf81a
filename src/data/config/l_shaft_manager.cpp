/*
 * Loads the shaft rows, milestones and overseer data, and computes a shaft's figures from its own
 * base values and a level. Rows are kept by index and have to form an unbroken run from the first
 * shaft id, which is checked after parsing. Miners and walking speed follow from the base and the
 * milestones, while mining speed and capacity also grow by a factor and take the current miner
 * buff. The yield combines capacity and the number of miners.
 */
#include "data/config/l_shaft_manager.h"

#include "core/errors.h"
#include "core/game_const.h"
#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/device.h"
#include "engine/run_state.h"

#include <fmt/format.h>

#include <map>

namespace lw {
namespace {

// A miner's trip takes about eight seconds.
constexpr float kTripsPerSecond = 0.125F;

struct ShaftRows {
  std::map<int, ShaftItem> _shaftItemData;
};

std::map<int, ShaftItem>& Shafts() { return RunState<ShaftRows>()._shaftItemData; }

ShaftRow ReadShaftRow(const CSVDataObject& row) {
  return {.unlockCost = ReadAmount(row, "UnlockCost", "UnlockUnits"),
          .updateCost = ReadAmount(row, "UpdateCost", "UpdateCostUnits"),
          .updatePriceX = row.Float("UpdatePriceX"),
          .minersBase = row.Int("MinersBase"),
          .walkingSpeedBase = row.Int("WalkingSpeedBase"),
          .miningSpeedBase = ReadAmount(row, "MiningSpeedBase", "MiningSpeedBaseUnits"),
          .miningSpeedX = row.Float("MiningSpeedX"),
          .workerCapactiyBase = ReadAmount(row, "WorkerCapactiyBase", "WorkerCapactiyBaseUnits"),
          .workerCapactiyBaseX = row.Float("WorkerCapactiyBaseX"),
          .adcount = row.Int("Adcount")};
}

}  // namespace

void LShaftManager::LoadDataMgr() {
  // Rows and milestones are both added to while parsing, so each is emptied before the tables are
  // read.
  Shafts().clear();
  Table().milestones.clear();
  const bool chinese = SystemLanguage() == Language::ChineseSimplified;
  // The system language picks between two complete tables, so base values and prices can differ by
  // language. The milestones and overseer data are common to both.
  ReadRequiredTable(chinese ? "miningLvData" : "miningLvDataCPE", ParseMiningFile);
  ReadTable("miningLvDataIf", ParseMiningIfFile);
  ReadRequiredTable("miningOverseer", ParseMiningOverseerFile);
}

void LShaftManager::ParseMiningFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int index = row.Int("Index", GameConst::_SHAFT_ID_BEGIN, GameConst::_SHAFT_ID_END);
    const int level = row.Int("Level", 1, GameConst::_MAX_SHAFT_LEVEL);
    // The first index is the map key; the second begins the arguments from which the row is built.
    // A repeated index leaves the earlier row unchanged and yields false.
    RequireNewKey(Shafts().try_emplace(index, index, level, ReadShaftRow(row)).second, row, "Index");
  }
  // A mine's shafts are consecutive, so it could not be dug past a gap.
  const int end = GameConst::_SHAFT_ID_BEGIN + static_cast<int>(Shafts().size());
  // Indices are unique and none lies below the first id, so the row count tells which ids must
  // exist. If ids began at 1, rows 1, 2 and 4 would make three, the check would cover 1 to 3, and
  // the missing 3 would throw. An empty table passes, as there is nothing to check.
  for (int index = GameConst::_SHAFT_ID_BEGIN; index < end; ++index) {
    if (!Shafts().contains(index)) {
      throw ConfigError(fmt::format("Table {} lacks the row {} in column Index", table.Name(), index));
    }
  }
}

void LShaftManager::ParseMiningIfFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    Table().AddMilestone(row, "Level",
                         {.workers = row.Int("Miners"),
                          .walkingSpeed = row.Float("WalkingSpeed"),
                          .speed = row.Float("MiningSpeed"),
                          .load = row.Float("WorkerCapacity"),
                          .reward = row.Int("Reward")});
  }
}

void LShaftManager::ParseMiningOverseerFile(const CSVTable& table) { Table().ParseOverseer(table); }

const ShaftItem* LShaftManager::GetShaftItem(int index) { return FindValue(Shafts(), index); }

const ShaftItem* LShaftManager::GetDefaultShaftItem() { return GetShaftItem(GameConst::_SHAFT_ID_BEGIN); }

std::vector<const ShaftItem*> LShaftManager::GetEnumerator() {
  std::vector<const ShaftItem*> rows;
  // Goes by ascending index, whatever the order in the file. The pointers refer to the map's own
  // rows and end with the next load.
  for (const auto& [index, row] : Shafts()) rows.push_back(&row);
  return rows;
}

BigNumber LShaftManager::GetUnlockCost(int index) {
  const ShaftItem* row = GetShaftItem(index);
  return row ? row->unlockCost : BigNumber();
}

int LShaftManager::GetMiners(const ShaftItem& item, int level) {
  return Table().Workers(level, item.minersBase);
}

float LShaftManager::GetWalkingSpeed(const ShaftItem& item, int level) {
  const auto passed = Table().Passed(level);
  // The latest milestone passed replaces the base value outright instead of multiplying it, so
  // earlier milestones have no share in the result. Before the first one the shaft's own base
  // applies.
  return passed.empty() ? static_cast<float>(item.walkingSpeedBase) : passed.back().walkingSpeed;
}

BigNumber LShaftManager::GetMiningSpeed(const ShaftItem& item, int level) {
  // The single factor means that growth has no split by level, unlike an elevator's loading speed.
  return Table().Grown(item.miningSpeedBase, {item.miningSpeedX}, &Milestone::speed, level,
                       ZGameDataMgr::GetMinerBuff());
}

BigNumber LShaftManager::GetWorkerCapacity(const ShaftItem& item, int level) {
  return Table().Grown(item.workerCapactiyBase, {item.workerCapactiyBaseX}, &Milestone::load, level,
                       ZGameDataMgr::GetMinerBuff());
}

BigNumber LShaftManager::GetExtraction(const ShaftItem& item, int level) {
  // With a capacity of 100 and 4 miners the factor is 4 * 0.125 = 0.5, which yields 50 per second.
  // Mining and walking speed do not enter, because the trip time is taken as fixed; the miner buff
  // counts once, through the capacity.
  return GetWorkerCapacity(item, level)
      .Multiply(static_cast<float>(GetMiners(item, level)) * kTripsPerSecond);
}

}  // namespace lw
