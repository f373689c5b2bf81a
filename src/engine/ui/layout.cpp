/*
 * Brings layouts to rest by repeated sweeps. UpdateAll arranges each listed layout whose object's
 * revision differs from the one last arranged, and stops after a sweep without work or at the pass
 * limit. An Arrange may resize its own object as well as its children, which is how a change
 * reaches other layouts. Layouts enter the shared list in OnEnable and leave it at the start of
 * UpdateAll.
 */
#include "engine/ui/layout.h"

#include "engine/run_state.h"
#include "engine/ui/graphic.h"

namespace lw {
namespace {

// Each pass carries a change at least one level up or down the tree.
constexpr int kMostPasses = 12;

struct RunningLayouts {
  std::vector<Handle<Layout>> all;
};

template <class Visit>
void ForEachArranged(const Object& parent, Visit visit) {
  for (const auto& child : parent.children()) {
    const auto* item = child->Get<LayoutItem>();
    // Measuring and placing both go through this filter, so they count the same children.
    if (child->activeSelf() && !child->doomed() && !(item && item->ignoreLayout())) visit(*child);
  }
}

Rect Inside(const Object& object, const Edges& padding) {
  const Rect outer = object.LocalRect();
  return {outer.min + Vec2(padding.left, padding.bottom), outer.max - Vec2(padding.right, padding.top)};
}

void SetLength(Object& object, int axis, float length) {
  Vec2 size = object.size();
  size[axis] = length;
  object.SetSize(size);
}

}  // namespace

void Layout::UpdateAll() {
  auto& layouts = RunState<RunningLayouts>().all;
  std::erase_if(layouts, [](const Handle<Layout>& layout) {
    // listed_ follows the list exactly: a layout switched off and on between updates is still in
    // it and must not be added twice.
    if (layout) layout->listed_ = layout->running();
    return !layout || !layout->listed_;
  });

  bool changed = true;
  for (int pass = 0; changed && pass < kMostPasses; ++pass) {
    changed = false;
    // Children were enabled after their parents, and their sizes are needed first.
    for (std::size_t i = layouts.size(); i-- > 0;) {
      Layout& layout = *layouts[i];
      if (layout.arrangedRevision_ == layout.object().layoutRevision()) continue;
      layout.Arrange();
      // Read after Arrange, so that the changes a layout makes to its own object do not set it off
      // again.
      layout.arrangedRevision_ = layout.object().layoutRevision();
      changed = true;
    }
  }
}

void Layout::OnEnable() {
  // An empty revision equals no number, so an enabled layout is arranged at least once.
  arrangedRevision_.reset();
  if (!std::exchange(listed_, true)) RunState<RunningLayouts>().all.emplace_back(this);
}

void LayoutItem::SetIgnoreLayout(bool ignore) {
  ignore_ = ignore;
  object().TouchLayout();
}

void LineLayout::Arrange() {
  float length = 0;
  ForEachArranged(object(), [&](const Object& child) { length += child.size()[axis_] + options_.spacing; });
  // Each child added one spacing, which is one too many: three of 50 with spacing 10 make 180,
  // then 170. The maximum covers having no children.
  length = std::max(0.0F, length - options_.spacing);

  const float padding = (object().size() - Inside(object(), options_.padding).Size())[axis_];
  if (options_.fit) SetLength(object(), axis_, length + padding);
  // Taken only now, because fitting may have changed the rectangle.
  const Rect room = Inside(object(), options_.padding);
  const float available = room.Size()[axis_];
  const float scale = options_.shrink && length > available && available > 0 ? available / length : 1;

  // Rows run along their axis and columns against theirs.
  const bool isRow = axis_ == 0;
  // A column starts at its top edge: with room from 0 to 200, content of 100 and align 0.5, the
  // cursor begins at 50 + 100 = 150 and runs down to 50.
  float cursor =
      room.min[axis_] + (available - length * scale) * options_.align[axis_] + (isRow ? 0 : length * scale);
  ForEachArranged(object(), [&](Object& child) {
    const Vec2 size = child.size() * scale;
    Vec2 corner = room.min + (room.Size() - size) * options_.align;
    corner[axis_] = isRow ? cursor : cursor - size[axis_];
    child.SetPosition(corner + size * child.pivot());
    // Also set when the scale is 1, which undoes an earlier shrink.
    if (options_.shrink) child.SetScale(scale);
    cursor += (size[axis_] + options_.spacing * scale) * (isRow ? 1.0F : -1.0F);
  });
}

void GridLayout::Arrange() {
  const auto& [columns, cell, spacing, padding, fit] = options_;
  const Vec2 pitch = cell + spacing;
  int count = 0;
  ForEachArranged(object(), [&count](const Object&) { ++count; });
  // The row count rounds up: 7 children in 3 columns give (7 + 2) / 3 = 3 rows. Without children
  // the height would be minus one spacing, hence the maximum. The column count must not be zero.
  const Vec2 block = glm::max(Vec2(columns, (count + columns - 1) / columns) * pitch - spacing, Vec2());
  if (fit) SetLength(object(), 1, block.y + padding.top + padding.bottom);

  const Rect room = Inside(object(), padding);
  const Vec2 firstCorner(room.Center().x - block.x / 2, room.max.y - cell.y);
  int index = 0;
  ForEachArranged(object(), [&](Object& child) {
    // Rows go down as y decreases: in 3 columns, index 4 lands at (1, -1).
    const Vec2 place(index % options_.columns, -(index / options_.columns));
    child.SetSize(options_.cell);
    child.SetPosition(firstCorner + place * pitch + options_.cell * child.pivot());
    ++index;
  });
}

void SizeFitter::Arrange() {
  auto* graphic = object().Get<Graphic>();
  if (!graphic) return;
  if (fit_ != Fit::Height) SetLength(object(), 0, graphic->PreferredSize().x);
  // Asked after the width is set, so a graphic whose height depends on its width can answer for
  // the new one.
  if (fit_ != Fit::Width) SetLength(object(), 1, graphic->PreferredSize().y);
}

}  // namespace lw
