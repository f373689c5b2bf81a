// What the parsers of the configuration tables have in common.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "core/csv_table.h"
#include "data/config/limit_type.h"

namespace lw {

// Writes the table to the log under the parser's name and returns its rows. Without a table it logs
// `ifMissing`, and there are none.
[[nodiscard]] std::vector<std::reference_wrapper<const CSVDataObject>> LoggedRows(
    const CSVTable* table, std::string_view parser, std::string_view ifMissing = "   tables  null  ");

// Stops the start when the key in `column` is not `isNew`.
void RequireNewKey(bool isNew, const CSVDataObject& row, std::string_view column);

// The columns "Limit" and "LimitTimes" of an offer of the shop.
[[nodiscard]] PurchaseLimit ReadPurchaseLimit(const CSVDataObject& row);

// A cell of several values joined by "=", such as "0.3=5". A value that does not read throws a ConfigError
// that names the cell.
class CompoundCell {
 public:
  CompoundCell(const CSVDataObject& row, std::string_view column);

  [[nodiscard]] bool HasParts(std::size_t count) const { return parts_.size() == count; }
  [[nodiscard]] int Int(std::size_t part) const;
  [[nodiscard]] float Float(std::size_t part) const;
  [[nodiscard]] double Double(std::size_t part) const;

 private:
  const CSVDataObject& row_;
  std::string_view column_;
  std::vector<std::string_view> parts_;
};

}  // namespace lw
