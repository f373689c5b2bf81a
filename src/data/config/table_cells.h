// Readers for the kinds of cell that several tables share.
#pragma once

#include <string_view>
#include <vector>

#include "core/csv_data_object.h"
#include "data/config/limit_type.h"

namespace lw {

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
