// What is on screen and what can be tapped, for scripts and tests.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace lw {

// Rectangles and points are screen points: y counts up from the bottom.
struct ScreenItem {
  Handle<Object> object;
  std::string path;
  Rect rect;
  std::string text;
  // Where a tap would now reach this object and do something.
  std::optional<Vec2> tap;
};

// Every object in sight that draws something or takes taps, in drawing order.
std::vector<ScreenItem> InspectScreen();

// For a part of a widget, such as a button's label: where on that part a tap would now set the widget off.
std::optional<Vec2> TapOnOwner(const ScreenItem& part);

// Whether some graphic on or below the object is on top somewhere, and a tap on it would do something.
bool CanBeTapped(const Object& object);

}  // namespace lw
