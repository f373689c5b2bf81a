/*
 * Fills two lists from two tables and then answers lookups by scanning them or by handing them out
 * whole. A load empties both lists first and runs one parser per table, so the getters find rows
 * only after it. Both lists live in one record that is fetched through RunState on each call.
 */
#include "data/config/l_boost_manager.h"

#include <vector>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct BoostTables {
  std::vector<BoostItem> _boostItems;
  std::vector<PurcaseInfo> _purcaseInfos;
};

BoostTables& Tables() { return RunState<BoostTables>(); }

}  // namespace

void LBoostManager::LoadDataMgr() {
  // Without this reset a second load would meet the ids of the first one and fail the new-key
  // test.
  Tables() = {};
  ReadTable("boost", ParseBoostFile, {" ParseBoostFile "});
  ReadTable("Purchase", ParsePurchaseFile, {" ParsePurchaseFile "});
}

void LBoostManager::ParseBoostFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const int id = row.Int("Id");
    RequireNewKey(!GetBoostItemByID(id), row, "Id");
    const PurchaseLimit limit = ReadPurchaseLimit(row);
    Tables()._boostItems.emplace_back(id, row.Int("Boost"), row.Int("DiamonCost"), row.Int("Duration"),
                                      limit.type, limit.times);
  }
}

void LBoostManager::ParsePurchaseFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    Tables()._purcaseInfos.push_back({row.Text("PurcaseName"), row.Float("Price"), row.Int("RewardDiamond")});
  }
}

std::shared_ptr<BoostItem> LBoostManager::GetBoostItemByID(int id) {
  for (const BoostItem& row : Tables()._boostItems) {
    if (row.boostID() == id) return std::make_shared<BoostItem>(row);
  }
  return nullptr;
}

// The span views the vector's own storage, so a reload or a further parsed row can leave earlier
// spans dangling.
std::span<const BoostItem> LBoostManager::GetEnumerator() { return Tables()._boostItems; }

std::span<const PurcaseInfo> LBoostManager::GetPurchaseEnumerator() { return Tables()._purcaseInfos; }

int LBoostManager::ItemsCount() { return static_cast<int>(Tables()._boostItems.size()); }

}  // namespace lw
