// How configuration managers take in their tables.
#pragma once

#include <string_view>

#include "core/big_number.h"
#include "core/csv_table.h"

namespace lw {

using TableParser = void (*)(const CSVTable&);

// What the log says before a table's text, and in place of a text that is not a table. A table with a heading
// goes to the error log, one without to the debug log.
struct TableLogTexts {
  std::string_view heading;
  std::string_view notATable = "   tables  null  ";
};

// Logs the table and hands it to `parse`. A missing one is passed over.
void ReadTable(std::string_view name, TableParser parse, TableLogTexts texts = {});
// The same, but a missing or empty table throws `ConfigError`.
void ReadRequiredTable(std::string_view name, TableParser parse, TableLogTexts texts = {});

// An amount that is spread over two columns.
[[nodiscard]] BigNumber ReadAmount(const CSVDataObject& row, std::string_view mantissa,
                                   std::string_view unit);

}  // namespace lw
