#include "scenes/kit/place.h"

namespace lw::kit {

Object& Box(Object& parent, std::string name, const Place& place) {
  Object& box = parent.AddChild(std::move(name));
  box.SetAnchors(place.anchorMin, place.anchorMax);
  box.SetSizeDelta(place.size);
  box.SetAnchoredPosition(place.offset);
  return box;
}

}  // namespace lw::kit
