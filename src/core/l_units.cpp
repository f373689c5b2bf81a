/*
 * Loads the "Units" table through a callback from CSVManager and keeps the rows for the current
 * run. The rows are gathered in a local list and stored only at the end, so a null table leaves
 * the earlier units in place.
 */
#include "core/l_units.h"

#include <algorithm>

#include "core/csv_manager.h"
#include "engine/platform/log.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct UnitTable {
  std::vector<Unit1> _Units;
};

}  // namespace

void Unit1::LogToString() const { LogError("id:{}part:{}", _id, _part); }

void LUnits::LoadDataMgr() { CSVManager::ReadGameConfigTable("Units", ParseUnitFile); }

void LUnits::ParseUnitFile(const CSVTable* tables) {
  if (!tables) return LogError("   tables  null  ");
  LogError(" ParseUnitFile {}", tables->ToString());
  std::vector<Unit1> units;
  for (const CSVDataObject& row : tables->Rows()) {
    const int id = row.Int("ID");
    // Ids must be unique. Each row is compared with all the rows before it, which is quadratic in
    // the number of rows.
    if (std::any_of(units.begin(), units.end(), [id](const Unit1& unit) { return unit._id == id; })) {
      row.Fail("ID", "it repeats an earlier row");
    }
    units.push_back({id, row["Part"]});
  }
  // Replaces the whole list, so iterators and element references taken from GetEnumerator before a
  // reload must not be used after it.
  RunState<UnitTable>()._Units = std::move(units);
}

const std::vector<Unit1>& LUnits::GetEnumerator() { return RunState<UnitTable>()._Units; }

}  // namespace lw
