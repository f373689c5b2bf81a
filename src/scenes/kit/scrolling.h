// Vertical scrolling. The content hangs from the top of its viewport, so its local y is how far it has
// scrolled.
#pragma once

#include "engine/ui/scroll_area.h"
#include "scenes/kit/place.h"
#include "scenes/kit/theme.h"

namespace lw::kit {

struct ScrollParts {
  ScrollArea& area;
  Object& content;
};

// The two halves of `ScrollPage`, for a special kind of area: add it to the viewport between them.
Object& Viewport(Object& parent, std::string name, const Place& place);
ScrollParts FinishScrollPage(ScrollArea& area, float contentHeight);

// For content that places itself.
ScrollParts ScrollPage(Object& parent, std::string name, const Place& place, float contentHeight);
// The content stacks its children and grows with them.
ScrollParts ScrollList(Object& parent, std::string name, const Place& place, float spacing = theme::kGap);
ScrollParts ScrollGrid(Object& parent, std::string name, const Place& place, int columns, Vec2 cell);

}  // namespace lw::kit
