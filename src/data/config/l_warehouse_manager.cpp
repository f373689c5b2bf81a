/*
 * Loads the three warehouse tables and works out a warehouse's figures for a given level. The base
 * row goes into a per-run template, while milestones and manager terms go into the station table
 * that the base class selects. Loading speed and load per transporter start from the item's own
 * base value and are raised by growth, milestone factors and the transporter multiplier.
 * Extraction and total load are then built from the load and the number of transporters.
 */
#include "data/config/l_warehouse_manager.h"

#include "core/game_const.h"
#include "data/config/table_reading.h"
#include "data/z_game_data_mgr.h"
#include "engine/run_state.h"

namespace lw {
namespace {

constexpr int kGrowthSplit = 20;
constexpr float kSecondsPerTrip = 14.6F;

struct WarehouseTemplate {
  WarehouseItem _warehouseData;
};

WarehouseRow ReadWarehouseRow(const CSVDataObject& row) {
  return {.loadingSpeed = ReadAmount(row, "LoadingSpeed", "LoadingSpeedUnits"),
          .loadingSpeedXBefore20 = row.Float("LoadingSpeedXBefore20"),
          .loadingSpeedXAfter20 = row.Float("LoadingSpeedXAfter20"),
          .loadPerTransporter = ReadAmount(row, "LoadPerTransporter", "LoadPerTransporterUnits"),
          .walkingSpeed = row.Float("WalkingSpeed"),
          .transporters = row.Int("Transporters"),
          .updateCost = ReadAmount(row, "UpdateCost", "UpdateCostUnits"),
          .updateCostXBefore25 = row.Float("UpdateCostXBefore25"),
          .updateCostXAfter25 = row.Float("UpdateCostXAfter25")};
}

Growth GrowthOf(const WarehouseItem& item) {
  // The columns are named after the loading speed, but the load per transporter grows at these
  // rates too.
  return {item.loadingSpeedXBefore20, item.loadingSpeedXAfter20, kGrowthSplit};
}

}  // namespace

void LWarehouseManager::LoadDataMgr() {
  // Milestones are appended and a repeated level is refused, so a second load without this clear
  // would reject its own rows.
  Table().milestones.clear();
  ReadRequiredTable("warehouseLvData", ParseWarehouse);
  ReadTable("warehouseLvDataIf", ParseWarehouseIf);
  ReadRequiredTable("warehouseOverseer", ParseWarehouseOverseer);
}

void LWarehouseManager::ParseWarehouse(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int index = row.Int("Index", GameConst::_WAREHOUSE_ID_BEGIN, GameConst::_WAREHOUSE_ID_END);
    // All rows go into the one template; none is kept by its index.
    RunState<WarehouseTemplate>()._warehouseData.Clone(WarehouseItem(index, ReadWarehouseRow(row)));
  }
}

void LWarehouseManager::ParseWarehouseIf(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    Table().AddMilestone(row, "Level",
                         {.workers = row.Int("transporters"),
                          .speed = row.Float("loadingspeed"),
                          .load = row.Float("loadpertransporter"),
                          .reward = row.Int("reward")});
  }
}

void LWarehouseManager::ParseWarehouseOverseer(const CSVTable& table) { Table().ParseOverseer(table); }

const WarehouseItem& LWarehouseManager::warehouseData() {
  return RunState<WarehouseTemplate>()._warehouseData;
}

int LWarehouseManager::GetTransporters(const WarehouseItem& item, int level) {
  // Once a milestone is passed, its worker number replaces the item's own and is not added to it.
  return Table().Workers(level, item.transporters);
}

BigNumber LWarehouseManager::GetLoadingSpeed(const WarehouseItem& item, int level) {
  return Table().Grown(item.loadingSpeed, GrowthOf(item), &Milestone::speed, level,
                       ZGameDataMgr::GetTransporterBuff());
}

BigNumber LWarehouseManager::GetLoadPerTransporter(const WarehouseItem& item, int level) {
  return Table().Grown(item.loadPerTransporter, GrowthOf(item), &Milestone::load, level,
                       ZGameDataMgr::GetTransporterBuff());
}

BigNumber LWarehouseManager::GetExtraction(const WarehouseItem& item, int level) {
  // Five transporters make 5 / 14.6, about 0.34 loads per second, so a load of 100 gives about 34
  // ore per second. The trip time is fixed; the item's walking speed does not enter.
  const float loadsPerSecond = static_cast<float>(GetTransporters(item, level)) / kSecondsPerTrip;
  return GetLoadPerTransporter(item, level).Multiply(loadsPerSecond);
}

BigNumber LWarehouseManager::GetTotalLoad(const WarehouseItem& item) {
  return GetLoadPerTransporter(item).Multiply(GetTransporters(item));
}

}  // namespace lw
