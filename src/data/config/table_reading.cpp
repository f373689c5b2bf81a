/*
 * Wraps each table parser in a callback that logs the table and then parses it, and passes that to
 * the CSV manager. A null table is logged and never reaches the parser.
 */
#include "data/config/table_reading.h"

#include "core/csv_manager.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

CSVManager::Callback Logged(TableParser parse, TableLogTexts texts) {
  // The captured texts are views, so their characters must live until the callback has run.
  return [parse, texts](const CSVTable* table) {
    if (!table) return LogError("{}", texts.notATable);
    WriteLog(texts.heading.empty() ? LogLevel::Debug : LogLevel::Error,
             fmt::format("{}{}", texts.heading, table->ToString()));
    parse(*table);
  };
}

}  // namespace

void ReadTable(std::string_view name, TableParser parse, TableLogTexts texts) {
  CSVManager::ReadGameConfigTable(name, Logged(parse, texts));
}

void ReadRequiredTable(std::string_view name, TableParser parse, TableLogTexts texts) {
  CSVManager::ReadRequiredTable(name, Logged(parse, texts));
}

BigNumber ReadAmount(const CSVDataObject& row, std::string_view mantissa, std::string_view unit) {
  const double number = row.Double(mantissa);
  // A mantissa of 0 passes; only values below it are refused.
  if (number < 0) row.Fail(mantissa, "is negative");
  return {number, row.Int(unit, 0, BigNumber::kMaxUnits)};
}

}  // namespace lw
