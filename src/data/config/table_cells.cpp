/*
 * Reads cells that need more than a plain column lookup and turns bad content into an error naming
 * the row's column. A compound cell is split at "=" once, on construction, and its parts are
 * parsed only when asked for.
 */
#include "data/config/table_cells.h"

#include <fmt/format.h>

#include "core/text_utils.h"

namespace lw {

void RequireNewKey(bool isNew, const CSVDataObject& row, std::string_view column) {
  if (!isNew) row.Fail(column, "repeats an earlier row");
}

PurchaseLimit ReadPurchaseLimit(const CSVDataObject& row) {
  return {row.Enum("Limit", LimitType::None, LimitType::Forever), row.Int("LimitTimes")};
}

// The row is held by reference and the column and parts as views, so the cell must not outlive
// them.
CompoundCell::CompoundCell(const CSVDataObject& row, std::string_view column)
    : row_(row), column_(column), parts_(SplitText(row.GetValue(column), "=")) {}

int CompoundCell::Int(std::size_t part) const {
  // A part number past the end makes `at` throw before any parsing, so check `HasParts` first.
  if (const auto value = ParseInt(parts_.at(part))) return *value;
  row_.Fail(column_, fmt::format("holds \"{}\" in place of a whole number", parts_[part]));
}

float CompoundCell::Float(std::size_t part) const {
  if (const auto value = ParseFloat(parts_.at(part))) return *value;
  row_.Fail(column_, fmt::format("holds \"{}\" in place of a number", parts_[part]));
}

double CompoundCell::Double(std::size_t part) const {
  if (const auto value = ParseDouble(parts_.at(part))) return *value;
  row_.Fail(column_, fmt::format("holds \"{}\" in place of a number", parts_[part]));
}

}  // namespace lw
