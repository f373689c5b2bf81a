// A comma-separated table: a header line, then rows keyed by their first cell. There is no quoting.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/csv_data_object.h"

namespace lw {

class CSVTable {
 public:
  // Nothing for a text of fewer than two lines. Throws ConfigError for a repeated column name or a row that
  // is longer than the header.
  [[nodiscard]] static std::optional<CSVTable> CreateTable(const std::string& tableName,
                                                           std::string_view tableContent);

  CSVTable(std::string tableName, std::vector<std::string> attributeKeys);

  [[nodiscard]] const std::string& Name() const { return _name; }
  [[nodiscard]] const std::vector<std::string>& AtrributeKeys() const { return _atrributeKeys; }
  [[nodiscard]] int GetTableCounts() const { return static_cast<int>(_dataObjDic.size()); }
  [[nodiscard]] std::string GetFormat() const { return CSVSignature(_atrributeKeys); }

  // The rows that hold something, in file order: what a configuration manager reads.
  [[nodiscard]] std::vector<std::reference_wrapper<const CSVDataObject>> Rows() const;
  // Every line of the text that holds something, also those that `Rows` lacks because their first cell
  // repeats: for tables whose first column is not their key.
  [[nodiscard]] const std::vector<CSVDataObject>& Lines() const { return lines_; }
  // Every row, empty ones included.
  [[nodiscard]] auto begin() const { return _dataObjDic.begin(); }
  [[nodiscard]] auto end() const { return _dataObjDic.end(); }

  // Null when there is no such row. The pointer lasts until the table changes.
  [[nodiscard]] const CSVDataObject* GetDataObject(std::string_view dataMajorKey) const;
  [[nodiscard]] const CSVDataObject* operator[](std::string_view key) const { return GetDataObject(key); }
  // A row of another key or signature, or a repeated key, is logged and dropped.
  void AddDataObject(std::string_view dataMajorKey, CSVDataObject value);
  void DeleteDataObject(std::string_view dataMajorKey);
  void DeleteAllDataObject() { _dataObjDic.clear(); }

  [[nodiscard]] std::string ToString() const;
  [[nodiscard]] std::string GetContent() const;

 private:
  std::string _name;
  std::vector<std::string> _atrributeKeys;
  std::vector<CSVDataObject> _dataObjDic;
  std::vector<CSVDataObject> lines_;
};

}  // namespace lw
