/*
 * Builds scrolling areas in two steps: a clipped viewport that catches taps, then a content object
 * pinned to its top, with a thumb beside it. `ScrollList` and `ScrollGrid` start from a page of
 * height 0 and leave its size to a layout with `fit` set; a plain page starts with the height it
 * is given.
 */
#include "scenes/kit/scrolling.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"
#include "scenes/kit/widgets.h"

namespace lw::kit {
namespace {

// Leaves room for the outlines and badges of the first and last row.
constexpr Edges kListPadding{0, 8, 0, 8};
constexpr float kThumbWidth = 7;

// Shows, beside the viewport, that there is more and where in it the player is.
class ScrollThumb : public Graphic {
 public:
  explicit ScrollThumb(ScrollArea& area) : area_(area) {}

  void Draw(DrawList& list, const Surface& surface) override {
    const float range = area_->range();
    // There is nothing to scroll; this also keeps the division by `range` below from meeting zero.
    if (range < 1) return;
    const Rect view = object().LocalRect();
    const float height = view.Size().y;
    // A view of 600 with 600 more to scroll gets a thumb of 300. For long lists it stops shrinking
    // at 8% of the height, so that it can still be seen.
    const float length = height * std::max(0.08F, height / (height + range));
    const float top = view.max.y - Lerp(0.0F, height - length, area_->offset() / range);
    const float left = view.max.x + 2;
    list.AddRect(surface, {{left, top - length}, {left + kThumbWidth, top}},
                 {theme::kFadedInk.WithAlpha(0.45F)});
  }

 private:
  Handle<ScrollArea> area_;
};

}  // namespace

Object& Viewport(Object& parent, std::string name, const Place& place) {
  // The outer box takes the name and the place; the viewport inside it is what gets returned.
  Object& viewport = Box(parent, std::move(name), place).AddChild("viewport").Pivoted(anchor::kTop).Fill();
  viewport.Add<Image>(Sprite()).catchesTaps = true;
  viewport.Add<Clip>();
  return viewport;
}

ScrollParts FinishScrollPage(ScrollArea& area, float contentHeight) {
  Object& content = area.object().AddChild("content").Pivoted(anchor::kTop);
  content.SetAnchors(anchor::kTopLeft, anchor::kTopRight);
  content.SetSizeDelta({0, contentHeight});
  area.content = content;
  // On the outer box, because the viewport's clip would cut off a thumb drawn 2 units to the right
  // of its edge.
  area.object().parent()->Add<ScrollThumb>(area);
  return {area, content};
}

ScrollParts ScrollPage(Object& parent, std::string name, const Place& place, float contentHeight) {
  return FinishScrollPage(Viewport(parent, std::move(name), place).Add<ScrollArea>(), contentHeight);
}

ScrollParts ScrollList(Object& parent, std::string name, const Place& place, float spacing) {
  const ScrollParts list = ScrollPage(parent, std::move(name), place, 0);
  list.content.Add<ColumnLayout>(LineOptions{.spacing = spacing, .padding = kListPadding, .fit = true});
  return list;
}

ScrollParts ScrollGrid(Object& parent, std::string name, const Place& place, int columns, Vec2 cell) {
  const ScrollParts grid = ScrollPage(parent, std::move(name), place, 0);
  grid.content.Add<GridLayout>(GridOptions{
      .columns = columns, .cell = cell, .spacing = Vec2(theme::kGap), .padding = kListPadding, .fit = true});
  return grid;
}

}  // namespace lw::kit
