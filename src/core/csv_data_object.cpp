/*
 * Holds the cells of one table row in column order and reads them as text, numbers or amounts.
 * Lookups go through Find, a linear search by column name. GetValue is the lenient way in: it logs
 * an absent column and carries on. The typed readers are strict: they take the cell from Text,
 * parse it in Read and end in Fail, which throws, when the column is absent or the cell does not
 * parse.
 */
#include "core/csv_data_object.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/errors.h"
#include "core/text_utils.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

// Text has already thrown if the column is absent, so `parse` gets a real cell. Fail does not
// return, which is why `value` can be dereferenced after the check.
template <class T>
T Read(const CSVDataObject& row, std::string_view column, std::optional<T> (*parse)(std::string_view),
       std::string_view kind) {
  const std::string& cell = row.Text(column);
  const std::optional<T> value = parse(cell);
  if (!value) row.Fail(column, fmt::format("\"{}\" is not {}", cell, kind));
  return *value;
}

}  // namespace

std::string CSVSignature(const std::vector<std::string>& keys) {
  std::string signature;
  // The keys "ID" and "Cost" give "ID-Cost-".
  for (const std::string& key : keys) signature.append(key).push_back('-');
  return signature;
}

CSVDataObject::CSVDataObject(std::string major, Cells atrributeDic, std::vector<std::string> allKeys,
                             std::string place)
    : _major(std::move(major)),
      _allKeys(std::move(allKeys)),
      _atrributesDic(std::move(atrributeDic)),
      place_(std::move(place)) {}

// Built from the full header and not from the cells, so a row that is shorter than the header
// still has the signature of its table.
std::string CSVDataObject::GetFormat() const { return CSVSignature(_allKeys); }

std::string CSVDataObject::ToString() const {
  std::string text;
  for (const auto& [key, cell] : *this) text += fmt::format("{}: {}.  ", key, cell);
  return text;
}

bool CSVDataObject::IsEmpty() const {
  // A row without cells counts as empty too, since all_of is true for an empty range.
  return std::all_of(begin(), end(), [](const auto& cell) { return cell.second.empty(); });
}

const std::string* CSVDataObject::Find(std::string_view key) const {
  for (const auto& [column, cell] : *this) {
    if (column == key) return &cell;
  }
  return nullptr;
}

const std::string& CSVDataObject::GetValue(std::string_view key) const {
  if (const std::string* cell = Find(key)) return *cell;
  LogError("The data not include value of this key.");
  // The result is a reference, so the empty text has to outlive the call.
  static const std::string kEmpty;
  return kEmpty;
}

void CSVDataObject::SetKey(std::string_view key, std::string value) {
  // Searches again because Find only gives read access. An unknown key is logged and adds no
  // column.
  const auto cell = std::find_if(_atrributesDic.begin(), _atrributesDic.end(),
                                 [key](const auto& entry) { return entry.first == key; });
  if (cell == _atrributesDic.end()) return LogError("The data not include the key.");
  cell->second = std::move(value);
}

bool CSVDataObject::Has(std::string_view column) const { return Find(column) != nullptr; }

const std::string& CSVDataObject::Text(std::string_view column) const {
  const std::string* cell = Find(column);
  if (!cell) Fail(column, "the cell is missing");
  return *cell;
}

int CSVDataObject::Int(std::string_view column) const {
  return Read(*this, column, ParseInt, "a whole number");
}

int CSVDataObject::Int(std::string_view column, int min, int max) const {
  const int value = Int(column);
  // Both limits are valid values: with 1 and 5, the cells "1" and "5" pass and "6" throws. Enum
  // relies on this to accept its first and last member.
  if (value < min || value > max) Fail(column, fmt::format("{} is not between {} and {}", value, min, max));
  return value;
}

std::int64_t CSVDataObject::Long(std::string_view column) const {
  return Read(*this, column, ParseLong, "a whole number");
}

float CSVDataObject::Float(std::string_view column) const {
  return Read(*this, column, ParseFloat, "a number");
}

double CSVDataObject::Double(std::string_view column) const {
  return Read(*this, column, ParseDouble, "a number");
}

BigNumber CSVDataObject::Big(std::string_view column) const {
  // The function type that Read expects selects the TryParse that takes a single text.
  return Read<BigNumber>(*this, column, BigNumber::TryParse, "an amount");
}

void CSVDataObject::Fail(std::string_view column, std::string_view problem) const {
  throw ConfigError(fmt::format(R"({}, row "{}", column "{}": {})", place_, _major, column, problem));
}

}  // namespace lw
