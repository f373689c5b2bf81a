/*
 * Parses comma-separated text into rows, and finds, adds, deletes and prints them. CreateTable
 * cleans the text, reads the header and then builds one row object per line. Each row that holds
 * something is first copied to `lines_`, and then every row goes through AddDataObject, which
 * refuses repeated keys. The two lists can therefore differ, and later additions and deletions
 * change only the keyed one.
 */
#include "core/csv_table.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "core/errors.h"
#include "core/text_utils.h"
#include "engine/platform/log.h"

namespace lw {
namespace {

// Spreadsheets put one in front of the text; it would become part of the first column's name.
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string Place(std::string_view table, std::size_t line) {
  return fmt::format("Table \"{}\", line {}", table, line);
}

std::vector<std::string> ReadHeader(std::string_view table, std::string_view line) {
  std::vector<std::string> keys;
  std::set<std::string_view> seen;
  for (const std::string_view key : SplitText(line, ",")) {
    // Names are compared without surrounding blanks, so "ID" and " ID" count as the same column.
    if (!seen.insert(Trim(key)).second) {
      throw ConfigError(
          fmt::format("{}, column \"{}\": the header names it twice", Place(table, 1), Trim(key)));
    }
    // The key is kept as written; ReadRow and GetContent trim it when they use it.
    keys.emplace_back(key);
  }
  return keys;
}

CSVDataObject ReadRow(const std::vector<std::string>& keys, std::string_view line, std::string place) {
  const std::vector<std::string_view> texts = SplitText(line, ",");
  std::string major(Trim(texts.front()));
  // Must come before the loop below, which uses the index of a cell to look up its key.
  if (texts.size() > keys.size()) {
    throw ConfigError(fmt::format(R"({}, row "{}", column {}: the header ends with column "{}")", place,
                                  major, keys.size() + 1, Trim(keys.back())));
  }
  CSVDataObject::Cells cells;
  // A short line just lacks its last columns: under "ID,Name,Cost", the line "7,Sword" gets cells
  // for ID and Name, and Has("Cost") is false.
  for (std::size_t i = 0; i < texts.size(); ++i) cells.emplace_back(Trim(keys[i]), Trim(texts[i]));
  return {std::move(major), std::move(cells), keys, std::move(place)};
}

}  // namespace

std::optional<CSVTable> CSVTable::CreateTable(const std::string& tableName, std::string_view tableContent) {
  if (tableContent.starts_with(kByteOrderMark)) tableContent.remove_prefix(kByteOrderMark.size());
  std::string text(tableContent);
  // Leaves "\n" as the only line end, so files with Windows line ends split the same way.
  std::erase(text, '\r');
  const std::vector<std::string_view> lines = SplitText(text, "\n");
  // A header alone is refused, but a header and a line break pass, as the empty text after the
  // break is a second line.
  if (lines.size() < 2) {
    LogError("The csv file is not csv table format.");
    return std::nullopt;
  }
  CSVTable table(tableName, ReadHeader(tableName, lines.front()));
  for (std::size_t i = 1; i < lines.size(); ++i) {
    CSVDataObject row = ReadRow(table._atrributeKeys, lines[i], Place(tableName, i + 1));
    if (!row.IsEmpty()) table.lines_.push_back(row);
    // A copy, because the key is passed as a view while the row that owns the original is moved
    // away in the same call.
    const std::string major = row.ID();
    table.AddDataObject(major, std::move(row));
  }
  return table;
}

CSVTable::CSVTable(std::string tableName, std::vector<std::string> attributeKeys)
    : _name(std::move(tableName)), _atrributeKeys(std::move(attributeKeys)) {}

// The references point into the table, so they must not be used after rows are added or deleted,
// or after the table is gone.
std::vector<std::reference_wrapper<const CSVDataObject>> CSVTable::Rows() const {
  std::vector<std::reference_wrapper<const CSVDataObject>> filled;
  for (const CSVDataObject& row : _dataObjDic) {
    if (!row.IsEmpty()) filled.emplace_back(row);
  }
  return filled;
}

const CSVDataObject* CSVTable::GetDataObject(std::string_view dataMajorKey) const {
  const auto row =
      std::find_if(begin(), end(), [&](const CSVDataObject& r) { return r.ID() == dataMajorKey; });
  return row == end() ? nullptr : &*row;
}

// The checks keep three rules: a row is filed under its own first cell, has the header of this
// table, and has a key that no other row has. On a repeat the earlier row stays.
void CSVTable::AddDataObject(std::string_view dataMajorKey, CSVDataObject value) {
  if (value.ID() != dataMajorKey) return LogError("所设对象的主键值与给定主键值不同！设置失败！");
  if (value.GetFormat() != GetFormat()) return LogError("所设对象的的签名与表的签名不同！设置失败！");
  if (GetDataObject(dataMajorKey))
    return LogError("表中已经存在主键为 '{}' 的对象！设置失败！", dataMajorKey);
  _dataObjDic.push_back(std::move(value));
}

void CSVTable::DeleteDataObject(std::string_view dataMajorKey) {
  const CSVDataObject* row = GetDataObject(dataMajorKey);
  if (!row) return LogError("The table not include the key.");
  // The pointer minus the start of the vector gives the index: the third row gives 2.
  _dataObjDic.erase(_dataObjDic.begin() + (row - _dataObjDic.data()));
}

std::string CSVTable::ToString() const {
  std::string text;
  for (const CSVDataObject& row : _dataObjDic) text.append(row.ToString()).push_back('\n');
  return text;
}

std::string CSVTable::GetContent() const {
  std::vector<std::string_view> keys;
  for (const std::string& key : _atrributeKeys) keys.push_back(Trim(key));
  std::string text = fmt::format("{}", fmt::join(keys, ","));
  if (_dataObjDic.empty())
    LogWarning("The table is empty, fuction named 'GetContent()' will just retrun key's list.");
  for (const CSVDataObject& row : _dataObjDic) {
    text.append("\n").append(row.ID());
    for (const auto& [column, cell] : row) text.append(",").append(Trim(cell));
  }
  return text;
}

}  // namespace lw
