// The shaft tables, and every figure of a shaft that follows from its level. Nothing is cached, so a new
// level or card shows in the next call.
#pragma once

#include <vector>

#include "data/config/station_table.h"
#include "data/state/shaft_item.h"

namespace lw {

using MiningIfData = Milestone;
using MiningOverseer = Overseer;

class LShaftManager : public LStationManager<EManagerType::Shaft> {
 public:
  static void LoadDataMgr();
  static void ParseMiningFile(const CSVTable& table);
  static void ParseMiningIfFile(const CSVTable& table);
  static void ParseMiningOverseerFile(const CSVTable& table);

  // The table's own row, or null.
  [[nodiscard]] static const ShaftItem* GetShaftItem(int index);
  [[nodiscard]] static const ShaftItem* GetDefaultShaftItem();
  [[nodiscard]] static std::vector<const ShaftItem*> GetEnumerator();
  [[nodiscard]] static BigNumber GetUnlockCost(int index);
  [[nodiscard]] static MiningOverseer overseerData() { return Table().overseer; }

  [[nodiscard]] static int GetMiners(const ShaftItem& item, int level);
  // Seconds for one walk.
  [[nodiscard]] static float GetWalkingSpeed(const ShaftItem& item, int level);
  // Ore per second that one miner digs.
  [[nodiscard]] static BigNumber GetMiningSpeed(const ShaftItem& item, int level);
  // Ore that one miner carries.
  [[nodiscard]] static BigNumber GetWorkerCapacity(const ShaftItem& item, int level);
  // Ore per second that the shaft yields.
  [[nodiscard]] static BigNumber GetExtraction(const ShaftItem& item, int level);

  [[nodiscard]] static int GetMiners(const ShaftItem& item) { return GetMiners(item, item.level); }
  [[nodiscard]] static float GetWalkingSpeed(const ShaftItem& item) {
    return GetWalkingSpeed(item, item.level);
  }
  [[nodiscard]] static BigNumber GetMiningSpeed(const ShaftItem& item) {
    return GetMiningSpeed(item, item.level);
  }
  [[nodiscard]] static BigNumber GetWorkerCapacity(const ShaftItem& item) {
    return GetWorkerCapacity(item, item.level);
  }
  [[nodiscard]] static BigNumber GetExtraction(const ShaftItem& item) {
    return GetExtraction(item, item.level);
  }
};

}  // namespace lw
