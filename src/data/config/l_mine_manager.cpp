/*
 * Answers what a mine costs to unlock and what its prestige levels cost and yield, from two maps
 * filled at load time. Unlock data is kept by mine. Prestige data is kept by level, with one array
 * slot per mine, so a price or income lookup finds the row first and the slot second. The order of
 * kAllMines ties the column names, the arrays and the slot calculation together.
 */
#include "data/config/l_mine_manager.h"

#include <map>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "engine/run_state.h"

namespace lw {
namespace {

// How each of `kAllMines` begins the names of its columns.
constexpr std::array<const char*, kAllMines.size()> kColumnPrefixes = {"Gold", "Diamond", "Ruby", "Sapphire",
                                                                       "Crystal"};

struct MineTables {
  std::map<MineType, UnlockInfo> _mapUnlockInfos;
  std::map<int, MineLevelItem> _minePrestigeInfos;
};

MineTables& Tables() { return RunState<MineTables>(); }

UnlockInfo UnlockRow(MineType type) { return ValueOrDefault(Tables()._mapUnlockInfos, type); }

const MineLevelItem* PrestigeRow(int level) { return FindValue(Tables()._minePrestigeInfos, level); }

// Gives the array slot, so the third mine yields 2. This works while the enumerators are
// consecutive and in the order of kAllMines. A value below the first mine would wrap to a huge
// index, so callers test IsMine beforehand.
size_t Position(MineType mine) { return static_cast<size_t>(mine) - static_cast<size_t>(kAllMines.front()); }

}  // namespace

void LMineManager::LoadDataMgr() {
  Tables() = {};
  ReadTable("MapUnlock", ParseMineUnlockFile);
  ReadTable("Map1Prestige", ParseMinePrestigeFile);
}

void LMineManager::ParseMineUnlockFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const MineType mine = row.Enum("MineType", MineType::None, kAllMines.back());
    const UnlockInfo info{.cost = ReadAmount(row, "UnlockCost", "UnlockCostUnits"),
                          .pre = row.Enum("Precondition", MineType::None, kAllMines.back())};
    RequireNewKey(Tables()._mapUnlockInfos.emplace(mine, info).second, row, "MineType");
  }
}

void LMineManager::ParseMinePrestigeFile(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    MineLevelItem item{.level = row.Int("Level"), .prestigeReward = row.Int("PrestigeReward")};
    for (size_t mine = 0; mine < kAllMines.size(); ++mine) {
      // For the second mine this is "Diamond", and the cells read are DiamondIncome, DiamondCost
      // and DiamondCostUnits. A mine added to kAllMines therefore needs its prefix at the same
      // position and its three columns in the table.
      const std::string prefix = kColumnPrefixes[mine];
      // Read as a whole number although it is stored as a float, the type of the neutral factor
      // that lookups fall back on.
      item.income[mine] = static_cast<float>(row.Int(prefix + "Income"));
      item.cost[mine] = ReadAmount(row, prefix + "Cost", prefix + "CostUnits");
    }
    RequireNewKey(Tables()._minePrestigeInfos.emplace(item.level, item).second, row, "Level");
  }
}

BigNumber LMineManager::GetUnlockCost(MineType type) { return UnlockRow(type).cost; }

MineType LMineManager::GetPreMineType(MineType type) { return UnlockRow(type).pre; }

BigNumber LMineManager::GetPrestigeCost(MineType mineType, int level) {
  const MineLevelItem* row = PrestigeRow(level);
  // Both tests must come before the slot is computed: the row may be absent, and None has no slot.
  return row && IsMine(mineType) ? row->cost[Position(mineType)] : BigNumber();
}

float LMineManager::GetPrestigeIncome(MineType mineType, int level) {
  const MineLevelItem* row = PrestigeRow(level);
  return row && IsMine(mineType) ? row->income[Position(mineType)] : 1;
}

int LMineManager::GetPrestigeReward(int level) {
  const MineLevelItem* row = PrestigeRow(level);
  return row ? row->prestigeReward : 0;
}

}  // namespace lw
