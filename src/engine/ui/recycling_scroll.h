// A vertical list of any length that keeps cells only for the rows in sight. All cells are of one size, that
// of the first. The content hangs from the top of the viewport.
#pragma once

#include <deque>

#include "engine/ui/scroll_area.h"

namespace lw {

class RecyclingScroll : public ScrollArea {
 public:
  // Takes effect with the next refill or refresh.
  int totalCount = 0;
  int columns = 1;
  float spacing = 0;
  // Above the first line and below the last.
  float padding = 0;
  // A refill starts from the other end.
  bool reverseDirection = false;

  // Starts afresh with row `skipped` at the top. With `fillView`, earlier rows make up for a lack of later
  // ones.
  void RefillCells(int skipped = 0, bool fillView = false);
  // The same from the bottom: the last `skipped` rows lie below the view.
  void RefillCellsFromEnd(int skipped = 0, bool fillView = false);
  // Fills the cells in sight again, where they are.
  void RefreshCells();
  virtual void ClearCells();
  void ScrollToCell(int row);

  // The rows that have cells: from the first up to, but not including, the end.
  int firstShown() const { return first_; }
  int endShown() const { return first_ + static_cast<int>(cells_.size()); }

 protected:
  // Null when there is none to be had.
  virtual Object* TakeCell() = 0;
  virtual void ReturnCell(Object& cell) = 0;
  virtual void FillCell(Object& cell, int row) = 0;

  void OnLateFrame() override;

 private:
  void Refill(int skipped, bool fillView, bool fromEnd);
  void MeasureCell();
  void FitContent();
  void Recycle();
  void KeepOnly(int first, int end);
  Object* MakeCell(int row);
  int LinesOf(int rows) const { return (rows + columns - 1) / columns; }
  float Pitch() const { return cellSize_.y + spacing; }
  float TopOfRow(int row) const;

  std::deque<Handle<Object>> cells_;
  int first_ = 0;
  int rows_ = 0;
  Vec2 cellSize_{};
};

}  // namespace lw
