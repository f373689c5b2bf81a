/*
 * Works out from the scroll offset which rows are in sight, returns the cells that fell out of
 * that range and takes cells for the rows that came in. The deque always holds one unbroken run of
 * rows that starts at first_. A refill empties it, measures a sample cell, sizes the content and
 * only then positions it, because both the row height and range() must be known by then.
 */
#include "engine/ui/recycling_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/log.h"

namespace lw {

void RecyclingScroll::RefillCells(int skipped, bool fillView) { Refill(skipped, fillView, reverseDirection); }

void RecyclingScroll::RefillCellsFromEnd(int skipped, bool fillView) {
  Refill(skipped, fillView, !reverseDirection);
}

void RecyclingScroll::Refill(int skipped, bool fillView, bool fromEnd) {
  StopMovement();
  const int edgeRow = fromEnd ? totalCount - skipped : skipped;
  if (totalCount >= 0 && edgeRow % columns != 0) {
    LogWarning("Grid will become strange since we can't fill items in the {} line",
               fromEnd ? "last" : "first");
  }
  KeepOnly(0, 0);
  MeasureCell();
  FitContent();

  float top = TopOfRow(skipped);
  if (fromEnd) top = range() - top;
  content->SetAnchoredPosition({content->anchoredPosition().x, top});
  if (fillView) ScrollTo(top);
  Recycle();
}

void RecyclingScroll::RefreshCells() {
  if (!running()) return;
  if (cells_.empty()) MeasureCell();
  FitContent();
  // Drops cells past a reduced count. Rows added by a larger count get their cells from the next
  // Recycle.
  KeepOnly(first_, rows_);
  int row = first_;
  for (const auto& cell : cells_) FillCell(*cell, row++);
}

void RecyclingScroll::ClearCells() {
  totalCount = 0;
  Refill(0, false, false);
}

void RecyclingScroll::ScrollToCell(int row) {
  ScrollTo(TopOfRow(row));
  Recycle();
}

float RecyclingScroll::TopOfRow(int row) const {
  const int line = row / columns;
  return static_cast<float>(line) * Pitch();
}

void RecyclingScroll::OnLateFrame() {
  ScrollArea::OnLateFrame();
  if (content) Recycle();
}

void RecyclingScroll::MeasureCell() {
  Object* sample = totalCount > 0 ? TakeCell() : nullptr;
  if (!sample) return;
  cellSize_ = sample->size();
  ReturnCell(*sample);
}

void RecyclingScroll::FitContent() {
  rows_ = std::max(totalCount, 0);
  const float lines = std::max(0.0F, static_cast<float>(LinesOf(rows_)) * Pitch() - spacing);
  content->SetSizeDelta({content->sizeDelta().x, lines + 2 * padding});
}

void RecyclingScroll::Recycle() {
  // Cells without a height would never fill the view.
  int first = 0;
  int end = std::min(rows_, 1);
  if (cellSize_.y > 0) {
    const float top = offset() - padding;
    const auto rowAt = [this](float line) { return std::clamp(static_cast<int>(line) * columns, 0, rows_); };
    // Adding the spacing keeps a gap from counting as part of the row above it. With one column,
    // height 100, spacing 10, no padding, a view of 300 and offset 250, first is floor(260 / 110)
    // = 2 and end is ceil(550 / 110) = 5.
    first = rowAt(std::floor((top + spacing) / Pitch()));
    end = rowAt(std::ceil((top + object().size().y) / Pitch()));
  }

  // Whatever survives lies inside the new range, so the loops below only extend it at either end.
  // If nothing survives, first_ jumps to the new start.
  KeepOnly(first, end);
  while (first_ > first) {
    Object* cell = MakeCell(first_ - 1);
    if (!cell) break;
    cell->SetSiblingIndex(0);
    cells_.emplace_front(cell);
    --first_;
  }
  while (endShown() < end) {
    Object* cell = MakeCell(endShown());
    if (!cell) break;
    cells_.emplace_back(cell);
  }
}

void RecyclingScroll::KeepOnly(int first, int end) {
  for (; !cells_.empty() && endShown() > end; cells_.pop_back()) ReturnCell(*cells_.back());
  for (; !cells_.empty() && first_ < first; cells_.pop_front(), ++first_) ReturnCell(*cells_.front());
  if (cells_.empty()) first_ = first;
}

Object* RecyclingScroll::MakeCell(int row) {
  Object* cell = TakeCell();
  if (!cell) return nullptr;
  // Centres the columns on the content's middle: three give -1, 0 and 1, two give -0.5 and 0.5.
  const float column = static_cast<float>(row % columns) - static_cast<float>(columns - 1) / 2;
  cell->SetParent(*content);
  cell->Anchored(anchor::kTop).Pivoted(anchor::kCenter);
  cell->SetAnchoredPosition({column * (cellSize_.x + spacing), -padding - TopOfRow(row) - cellSize_.y / 2});
  cell->SetActive(true);
  FillCell(*cell, row);
  return cell;
}

}  // namespace lw
