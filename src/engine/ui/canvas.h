// Components that decide where, in what order and whether a subtree is shown.
#pragma once

#include "engine/ui/graphic.h"

namespace lw {

class Camera;

// Higher sorting orders are drawn later and hit first; within one order, the tree decides. Order 0 is the
// default.
class Canvas : public Visual {
 public:
  // Inherits its order until `overrideSorting` is switched on.
  Canvas() = default;
  explicit Canvas(int order) : sortingOrder(order), overrideSorting(true) {}

  void Adjust(Presentation& presentation) const override;

  int sortingOrder = 0;
  bool overrideSorting = false;
  // When set, the subtree stands in the world and is seen through this camera. Otherwise one unit of the
  // world is one canvas unit, and its origin is the middle of the screen.
  Handle<Camera> camera;
};

class CanvasGroup : public Visual {
 public:
  void Adjust(Presentation& presentation) const override;

  float alpha = 1;
  // Off: taps are still caught, but do nothing.
  bool interactable = true;
  // Off: taps pass through.
  bool blocksTaps = true;
};

// For a subtree that grows to scale 1 or shrinks from it. Its pictures and glyphs are prepared once, for that
// scale, and not anew for each size on the way.
class RestingDetail : public Visual {
 public:
  void Adjust(Presentation& presentation) const override;
};

// Scales a root so that a layout made for the reference resolution fits the screen.
class CanvasScaler : public Component {
 public:
  explicit CanvasScaler(Vec2 reference = kScreenSize) : reference_(reference) {}

  Vec2 referenceResolution() const { return reference_; }
  // 0 matches the width and 1 the height.
  void SetMatchWidthOrHeight(float match);

 protected:
  void OnEnable() override { SetMatchWidthOrHeight(match_); }

 private:
  Vec2 reference_;
  float match_ = 0;
};

// Nothing of the subtree is drawn or hit outside the object's rectangle.
class Clip : public Visual {
 public:
  void Adjust(Presentation& presentation) const override;
};

// Skips the whole subtree while the object's rectangle, grown by the margin, is out of sight. Its components
// keep running.
class Cull : public Visual {
 public:
  explicit Cull(float margin = 0) : margin_(margin) {}
  void Adjust(Presentation& presentation) const override;

 private:
  float margin_;
};

// From an object's local space to screen points, through its canvas's camera if that has one.
Affine LocalToScreen(const Object& object);
// The screen point of an object's pivot, and the screen box around its rectangle.
Vec2 ScreenPointOf(const Object& object);
Rect ScreenRectOf(const Object& object);
// The point of the object's own plane that lies under a screen point.
Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint);

}  // namespace lw
