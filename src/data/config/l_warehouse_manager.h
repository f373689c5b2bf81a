// The warehouse tables, and every figure of a warehouse that follows from its level.
#pragma once

#include "data/config/station_table.h"
#include "data/state/warehouse_item.h"

namespace lw {

using WarehouseIfData = Milestone;
using WarehouseOverseer = Overseer;

class LWarehouseManager : public LStationManager<EManagerType::Warehouse> {
 public:
  static void LoadDataMgr();
  static void ParseWarehouse(const CSVTable& table);
  static void ParseWarehouseIf(const CSVTable& table);
  static void ParseWarehouseOverseer(const CSVTable& table);

  // The row of which every mine's warehouse is a copy.
  [[nodiscard]] static const WarehouseItem& warehouseData();
  [[nodiscard]] static WarehouseOverseer warehouseOverseerData() { return Table().overseer; }

  [[nodiscard]] static int GetTransporters(const WarehouseItem& item, int level);
  // Seconds for one walk, the same at every level.
  [[nodiscard]] static float GetWalkingSpeed(const WarehouseItem& item, int /*level*/) {
    return item.walkingSpeed;
  }
  // Ore per second that one transporter picks up.
  [[nodiscard]] static BigNumber GetLoadingSpeed(const WarehouseItem& item, int level);
  [[nodiscard]] static BigNumber GetLoadPerTransporter(const WarehouseItem& item, int level);
  // Ore per second that the warehouse takes in.
  [[nodiscard]] static BigNumber GetExtraction(const WarehouseItem& item, int level);
  [[nodiscard]] static BigNumber GetTotalLoad(const WarehouseItem& item);

  [[nodiscard]] static int GetTransporters(const WarehouseItem& item) {
    return GetTransporters(item, item.level);
  }
  [[nodiscard]] static float GetWalkingSpeed(const WarehouseItem& item) {
    return GetWalkingSpeed(item, item.level);
  }
  [[nodiscard]] static BigNumber GetLoadingSpeed(const WarehouseItem& item) {
    return GetLoadingSpeed(item, item.level);
  }
  [[nodiscard]] static BigNumber GetLoadPerTransporter(const WarehouseItem& item) {
    return GetLoadPerTransporter(item, item.level);
  }
  [[nodiscard]] static BigNumber GetExtraction(const WarehouseItem& item) {
    return GetExtraction(item, item.level);
  }
};

}  // namespace lw
