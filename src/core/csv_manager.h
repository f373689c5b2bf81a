// Reads the configuration tables, the resources "Config/NAME.csv". A configuration manager reads like this:
//
//   static void Parse(const CSVTable* table) {
//     if (!table) return LogError("...");
//     for (const CSVDataObject& row : table->Rows()) costs[row.Int("ID")] = row.Big("Cost");
//   }
//   CSVManager::ReadGameConfigTable("Costs", Parse);
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/csv_table.h"
#include "core/errors.h"

namespace lw {

class CSVManager {
 public:
  // The table is null when the text is not in table format, and lasts only for the call.
  using Callback = std::function<void(const CSVTable*)>;

  static constexpr char CSV_SUBFIX[] = ".csv";

  // Calls back at once, or never when there is no such table. A malformed table throws ConfigError.
  static void ReadGameConfigTable(std::string_view csvName, const Callback& callback);
  // For a table that the game cannot run without: also throws ConfigError when it is missing or has no rows.
  static void ReadRequiredTable(std::string_view csvName, const Callback& callback);
};

}  // namespace lw
