// One row of a configuration table: column names to cell texts, and typed readers over them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/big_number.h"

namespace lw {

class CSVDataObject {
 public:
  using Cells = std::vector<std::pair<std::string, std::string>>;

  // `place` says where the row stands, for error messages.
  CSVDataObject(std::string major, Cells atrributeDic, std::vector<std::string> allKeys,
                std::string place = {});

  // The first cell.
  [[nodiscard]] const std::string& ID() const { return _major; }
  [[nodiscard]] const std::vector<std::string>& AllKeys() const { return _allKeys; }
  [[nodiscard]] std::string GetFormat() const;
  [[nodiscard]] std::string ToString() const;
  // Whether the row came from an empty line (or one of commas only).
  [[nodiscard]] bool IsEmpty() const;

  // A column that the row lacks is logged and reads as the empty text.
  [[nodiscard]] const std::string& GetValue(std::string_view key) const;
  [[nodiscard]] const std::string& operator[](std::string_view key) const { return GetValue(key); }
  void SetKey(std::string_view key, std::string value);

  // The typed readers throw a ConfigError that names table, row and column.
  [[nodiscard]] bool Has(std::string_view column) const;
  [[nodiscard]] const std::string& Text(std::string_view column) const;
  [[nodiscard]] int Int(std::string_view column) const;
  [[nodiscard]] int Int(std::string_view column, int min, int max) const;
  [[nodiscard]] std::int64_t Long(std::string_view column) const;
  [[nodiscard]] float Float(std::string_view column) const;
  [[nodiscard]] double Double(std::string_view column) const;
  // A plain number or "mantissa===unit".
  [[nodiscard]] BigNumber Big(std::string_view column) const;
  template <class E>
  [[nodiscard]] E Enum(std::string_view column, E first, E last) const {
    return static_cast<E>(Int(column, static_cast<int>(first), static_cast<int>(last)));
  }
  // For what the caller finds wrong with a cell: Fail("ID", "repeats an earlier row").
  [[noreturn]] void Fail(std::string_view column, std::string_view problem) const;

  [[nodiscard]] Cells::const_iterator begin() const { return _atrributesDic.begin(); }
  [[nodiscard]] Cells::const_iterator end() const { return _atrributesDic.end(); }

 private:
  const std::string* Find(std::string_view key) const;

  std::string _major;
  std::vector<std::string> _allKeys;
  Cells _atrributesDic;
  std::string place_;
};

// The signature of a header: each key followed by "-".
[[nodiscard]] std::string CSVSignature(const std::vector<std::string>& keys);

}  // namespace lw
