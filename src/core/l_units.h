// The table "Units": the suffix of each unit step, by its number.
#pragma once

#include <string>
#include <vector>

namespace lw {

class CSVTable;

struct Unit1 {
  int _id = 0;
  std::string _part;

  void LogToString() const;
};

class LUnits {
 public:
  static void LoadDataMgr();
  static void ParseUnitFile(const CSVTable* tables);
  // In the table's order.
  [[nodiscard]] static const std::vector<Unit1>& GetEnumerator();
};

}  // namespace lw
