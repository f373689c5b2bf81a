/*
 * Builds random names from two independent lists, filled from a table chosen by the system
 * language. Loading clears the lists and adds the cells of each line to them. A name is then one
 * draw from each list, joined and trimmed.
 */
#include "data/config/l_name_manager.h"

#include <vector>

#include "core/config_file_mgr.h"
#include "core/text_utils.h"
#include "data/config/table_reading.h"
#include "engine/platform/random.h"
#include "engine/run_state.h"

namespace lw {
namespace {

struct Names {
  std::vector<std::string> secondNames;
  std::vector<std::string> firstNames;
};

void AddName(std::vector<std::string>& names, const CSVDataObject& row, std::string_view column) {
  // A line may fill just one of the columns, so the lists can differ in length and their positions
  // do not correspond.
  if (!row.Has(column) || row[column].empty()) return;
  // Names go into the save as they are, where this could read as part of a separator.
  if (row[column].find('=') != std::string::npos) row.Fail(column, "holds an equals sign");
  names.push_back(row[column]);
}

std::string Draw(const std::vector<std::string>& names) {
  // An empty list gives an empty string and never reaches the random pick.
  return names.empty() ? std::string() : GameRandom().OneOf(names);
}

}  // namespace

void LNameManager::LoadDataMgr() {
  RunState<Names>() = {};
  ReadTable(ConfigFileMgr::GetSysLanguage() == "Chinese" ? "RandomName_CHN" : "RandomName", ParseRandomName);
}

void LNameManager::ParseRandomName(const CSVTable& table) {
  for (const CSVDataObject& row : table.Lines()) {
    AddName(RunState<Names>().secondNames, row, "SecondName");
    AddName(RunState<Names>().firstNames, row, "FirstName");
  }
}

std::string LNameManager::GetRandomName() {
  const std::string second = Draw(RunState<Names>().secondNames);
  const std::string first = Draw(RunState<Names>().firstNames);
  // Trimming drops the blank left by a missing part: "Lee" and an empty first name give "Lee ",
  // then "Lee".
  return std::string(Trim(second + " " + first));
}

}  // namespace lw
