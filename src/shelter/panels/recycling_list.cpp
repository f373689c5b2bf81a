/*
 * Fills pooled cells with either their row index or the object set for that row.
 */
#include "shelter/panels/recycling_list.h"

#include "shelter/framework/pool_manager.h"

namespace lw::shelter {

void RecyclingList::ShowRows(std::size_t count) {
  totalCount = static_cast<int>(count);
  RefillCells();
}

void RecyclingList::ClearCells() {
  // Objects belong to one filling only; after a clear, cells get their index again.
  objects_.reset();
  RecyclingScroll::ClearCells();
}

Object* RecyclingList::TakeCell() { return PoolExtension::GetPool(cellPoolID, true); }

void RecyclingList::ReturnCell(Object& cell) { PoolExtension::SetPool(cellPoolID, cell); }

void RecyclingList::FillCell(Object& cell, int row) {
  auto* reader = cell.Get<BaseScrollCell>();
  // With objects set, there must be one for each row shown, as `at` throws beyond the end.
  if (reader) reader->PrivateDataCallBack(objects_ ? objects_->at(static_cast<std::size_t>(row)) : row);
}

}  // namespace lw::shelter
