// How configuration managers take in their tables.
#pragma once

#include <string_view>

#include "core/big_number.h"
#include "core/csv_table.h"

namespace lw {

using TableParser = void (*)(const CSVTable&);

// Logs the table and hands it to `parse`. A missing one is passed over.
void ReadTable(std::string_view name, TableParser parse);
// The same, but a missing or empty table throws `ConfigError`.
void ReadRequiredTable(std::string_view name, TableParser parse);

// An amount that is spread over two columns.
[[nodiscard]] BigNumber ReadAmount(const CSVDataObject& row, std::string_view mantissa,
                                   std::string_view unit);

}  // namespace lw
