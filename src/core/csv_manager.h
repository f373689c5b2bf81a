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
#include "core/singleton.h"

namespace lw {

// Reading keeps no state, so only `ParseCSV` needs the instance: it is what starts the routine.
class CSVManager : public PersistentSingleton<CSVManager> {
 public:
  // The table is null when the text is not in table format, and lasts only for the call.
  using Callback = std::function<void(const CSVTable*)>;

  static constexpr char CSV_SUBFIX[] = ".csv";

  // Calls back at once, or never when there is no such table. A malformed table throws ConfigError.
  static void ReadGameConfigTable(std::string_view csvName, const Callback& callback);
  // For a table that the game cannot run without: also throws ConfigError when it is missing or has no rows.
  static void ReadRequiredTable(std::string_view csvName, const Callback& callback);

  // A second way to read, by a "file://" address and a frame later. A file that cannot be read gives no
  // table.
  [[nodiscard]] static std::string FileFullPath(std::string_view csvName);
  static Routine ParseCSV(std::string fullpath, Callback callback);
};

}  // namespace lw
