// The list of every panel: its cells come from a pool, and each is told which row it shows.
#pragma once

#include <any>
#include <optional>
#include <vector>

#include "engine/ui/recycling_scroll.h"
#include "shelter/framework/pool_enums.h"

namespace lw::shelter {

class BaseScrollCell : public Component {
 public:
  Handle<Object> cellTrans;

  // `row` holds the row's index as an int, unless the list was handed objects to show.
  virtual void PrivateDataCallBack(const std::any& /*row*/) {}

 protected:
  void OnCreate() override { cellTrans = object(); }
};

class RecyclingList : public RecyclingScroll {
 public:
  PoolId cellPoolID = PoolId::None;

  // Shows so many rows, from the first.
  void ShowRows(std::size_t count);
  // Cells are given these in place of their index; with none, they are given their index again.
  void SetObjectsToFill(std::optional<std::vector<std::any>> objects) { objects_ = std::move(objects); }
  void ClearCells() override;

 protected:
  Object* TakeCell() override;
  void ReturnCell(Object& cell) override;
  void FillCell(Object& cell, int row) override;

 private:
  std::optional<std::vector<std::any>> objects_;
};

// The entry of a table that a cell's `row` names. Null when there is none, as while a list fades out.
template <class Table>
const typename Table::value_type* EntryAt(const Table& table, const std::any& row) {
  const auto index = static_cast<std::size_t>(std::any_cast<int>(row));
  return index < table.size() ? &table[index] : nullptr;
}

}  // namespace lw::shelter
