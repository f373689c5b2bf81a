/*
 * Keeps the sign-in rewards in a per-run map keyed by day. Loading empties the map and then parses
 * the table into it, and both getters look the day up there, so an unknown day yields a default
 * reward of zeros.
 */
#include "data/config/l_sign_manager.h"

#include <map>

#include "data/config/table_cells.h"
#include "data/config/table_reading.h"
#include "data/map_lookup.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct SignTable {
  std::map<int, SignReward> _reward;
};

SignTable& Table() { return RunState<SignTable>(); }

}  // namespace

void LSignManager::LoadDataMgr() {
  Table() = {};
  ReadTable("signReward", ParseSingName, {" ParseSingName "});
}

void LSignManager::ParseSingName(const CSVTable& table) {
  for (const CSVDataObject& row : table.Rows()) {
    const SignReward reward{row.Int("Reward"), row.Int("Count")};
    RequireNewKey(Table()._reward.emplace(row.Int("Day"), reward).second, row, "Day");
  }
}

int LSignManager::GetRewardByDay(int day) { return ValueOrDefault(Table()._reward, day).diamond; }

int LSignManager::GetTaskCount(int day) { return ValueOrDefault(Table()._reward, day).count; }

}  // namespace lw
