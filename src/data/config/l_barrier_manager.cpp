/*
 * Keeps the rows of the barrier table by id in the run state. LoadDataMgr fills the map through
 * ParseBarrierFile, and has to run before a lookup can find a row.
 */
#include "data/config/l_barrier_manager.h"

#include <map>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct BarrierTable {
  std::map<int, BarrierItem> _barrierItems;
};

BarrierTable& Table() { return RunState<BarrierTable>(); }

}  // namespace

void LBarrierManager::LoadDataMgr() {
  // Starting empty lets the table be loaded again without its ids counting as repeated.
  Table() = {};
  ReadTable("blockUnlockCost", ParseBarrierFile, {" ParseBarrierFile "});
}

void LBarrierManager::ParseBarrierFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const BarrierItem barrier(row.Int("id"), row.Int("index"), row.Int("time"),
                              ReadAmount(row, "cost", "units"));
    RequireNewKey(Table()._barrierItems.emplace(barrier.id, barrier).second, row, "id");
  }
}

// Gives access to the table's own row, so the pointer must not be kept across another LoadDataMgr.
const BarrierItem* LBarrierManager::GetBarrierItemByID(int id) {
  return FindValue(Table()._barrierItems, id);
}

}  // namespace lw
