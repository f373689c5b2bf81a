/*
 * Turns a table name into a resource, reads its text and hands the parsed table to a callback. The
 * three readers share Deliver, which parses the text and calls back before it returns. They differ
 * in how they treat a missing source: one does nothing, one throws, and the routine passes on a
 * null table.
 */
#include "core/csv_manager.h"

#include <fmt/format.h>

#include "core/game_const.h"
#include "engine/platform/files.h"
#include "engine/platform/resources.h"

namespace lw {
namespace {

constexpr std::string_view kFileScheme = "file://";

std::string ResourceName(std::string_view csvName) {
  // "Costs" and "Costs.csv" name the same resource.
  const bool complete = csvName.ends_with(CSVManager::CSV_SUBFIX);
  return fmt::format("{}{}{}", GameConst::_CONFIG_PATH, csvName, complete ? "" : CSVManager::CSV_SUBFIX);
}

void Deliver(const std::string& tableName, std::string_view text, const CSVManager::Callback& callback) {
  const std::optional<CSVTable> table = CSVTable::CreateTable(tableName, text);
  // The table is a local of this function, so a callback that wants to keep rows must copy them.
  callback(table ? &*table : nullptr);
}

}  // namespace

void CSVManager::ReadGameConfigTable(std::string_view csvName, const Callback& callback) {
  if (const std::optional<std::string> text = Assets().ReadText(ResourceName(csvName))) {
    Deliver(std::string(csvName), *text, callback);
  }
}

void CSVManager::ReadRequiredTable(std::string_view csvName, const Callback& callback) {
  const std::optional<std::string> text = Assets().ReadText(ResourceName(csvName));
  if (!text)
    throw ConfigError(fmt::format("Table \"{}\" is missing: there is no {}", csvName, ResourceName(csvName)));
  Deliver(std::string(csvName), *text, [&](const CSVTable* table) {
    // Rows leaves out empty rows, so a header followed only by blank lines is refused as well.
    if (!table || table->Rows().empty()) throw ConfigError(fmt::format("Table \"{}\" has no rows", csvName));
    callback(table);
  });
}

std::string CSVManager::FileFullPath(std::string_view csvName) {
  return fmt::format("{}{}", kFileScheme, Assets().Path(ResourceName(csvName)).string());
}

// Both parameters are taken by value because the routine goes on a frame later, when the caller's
// own objects may be gone.
Routine CSVManager::ParseCSV(std::string fullpath, Callback callback) {
  co_await NextFrame();
  const std::string file = fullpath.substr(fullpath.starts_with(kFileScheme) ? kFileScheme.size() : 0);
  // An unreadable file becomes an empty text, which has fewer than two lines, so the callback gets
  // null.
  Deliver(fullpath, ReadFile(file).value_or(""), callback);
}

}  // namespace lw
