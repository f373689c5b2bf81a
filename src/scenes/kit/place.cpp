/*
 * Adds a child and copies the anchors, size and offset of a `Place` into it; a layer is such a
 * child, stretched over its parent, with a canvas of its own.
 */
#include "scenes/kit/place.h"

#include "engine/ui/canvas.h"

namespace lw::kit {

Object& Box(Object& parent, std::string name, const Place& place) {
  Object& box = parent.AddChild(std::move(name));
  box.SetAnchors(place.anchorMin, place.anchorMax);
  box.SetSizeDelta(place.size);
  box.SetAnchoredPosition(place.offset);
  return box;
}

Object& Layer(Object& parent, std::string name, int sortingOrder) {
  Object& layer = Box(parent, std::move(name), Inset());
  layer.Add<Canvas>(sortingOrder);
  return layer;
}

}  // namespace lw::kit
