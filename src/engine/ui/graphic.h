// The components that take part in drawing: a `Visual` changes how its object's subtree is shown, and a
// `Graphic` also draws something into its object's rectangle.
#pragma once

#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/scene/component.h"

namespace lw {

class Graphic;

// What an object inherits from those above it.
struct Presentation {
  Surface surface;
  int sortingOrder = 0;
  bool blocksTaps = true;
  bool interactable = true;
  bool visible = true;
};

class Visual : public Component {
 public:
  // Applies to the object itself and everything below it.
  virtual void Adjust(Presentation& /*presentation*/) const {}
  virtual Graphic* AsGraphic() { return nullptr; }
  Visual* AsVisual() final { return this; }
};

class Graphic : public Visual {
 public:
  // `surface` maps the object's local space to the screen; its alpha multiplies that of `color`.
  virtual void Draw(DrawList& list, const Surface& surface) = 0;
  // Whether a point of the object's local space counts as a hit.
  virtual bool Contains(Vec2 local) { return object().LocalRect().Contains(local); }
  // The size at which it would show best; what `SizeFitter` asks for.
  virtual Vec2 PreferredSize() { return object().size(); }
  // The words that it shows, if any.
  virtual std::string_view Caption() { return {}; }

  Graphic* AsGraphic() final { return this; }

  Color color;
  // A press on it goes to the nearest `PointerTarget` on or above its object, and to nothing beneath it.
  bool catchesTaps = false;
};

}  // namespace lw
