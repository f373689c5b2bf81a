/*
 * Alters the presentation that a subtree inherits, and converts between an object's space and the
 * screen. `Adjust` receives a copy that already includes the object's own transform, and its
 * changes pass on to the children.
 */
#include "engine/ui/canvas.h"

#include <cmath>

#include "engine/render/camera.h"

namespace lw {

void Canvas::Adjust(Presentation& presentation) const {
  if (overrideSorting) presentation.sortingOrder = sortingOrder;
  if (camera) presentation.surface.toScreen = camera->WorldToScreen() * object().LocalToWorld();
}

void RestingDetail::Adjust(Presentation& presentation) const {
  // At scale 0.5 the detail doubles, which cancels the shrinking; a scale of zero is left out, as
  // it cannot be divided by.
  if (const float scale = std::abs(object().scale().x); scale > 0) presentation.surface.detail /= scale;
}

void CanvasGroup::Adjust(Presentation& presentation) const {
  // Nested groups multiply: 0.5 inside 0.5 gives 0.25. The flags below can be switched off on the
  // way down, but not on again.
  presentation.surface.alpha *= std::clamp(alpha, 0.0F, 1.0F);
  presentation.interactable &= interactable;
  presentation.blocksTaps &= blocksTaps;
}

void CanvasScaler::SetMatchWidthOrHeight(float match) {
  match_ = match;
  const Vec2 ratio = kScreenSize / reference_;
  // Blended as factors, so that twice as wide and half as high cancel out.
  const float scale = std::pow(ratio.x, 1 - match) * std::pow(ratio.y, match);
  object().SetScale(scale);
  // A scale of 2 halves the size, so the scaled object still covers the screen.
  object().SetSize(kScreenSize / scale);
}

void Clip::Adjust(Presentation& presentation) const {
  Surface& surface = presentation.surface;
  surface.clip = surface.clip.Intersection(surface.toScreen.Bounds(object().LocalRect()));
  presentation.visible &= !surface.clip.Empty();
}

void Cull::Adjust(Presentation& presentation) const {
  const Surface& surface = presentation.surface;
  presentation.visible &= surface.clip.Overlaps(surface.toScreen.Bounds(object().LocalRect().Grown(margin_)));
}

Affine LocalToScreen(const Object& object) {
  for (const Object* above = &object; above; above = above->parent()) {
    const auto* canvas = above->Get<Canvas>();
    // Canvases without a camera are passed over, so the nearest one that has a camera decides.
    if (canvas && canvas->camera) return canvas->camera->WorldToScreen() * object.LocalToWorld();
  }
  return Affine{.origin = {kScreenSize / 2.0F, 0}} * object.LocalToWorld();
}

Vec2 ScreenPointOf(const Object& object) { return Vec2(LocalToScreen(object).origin); }

Rect ScreenRectOf(const Object& object) { return LocalToScreen(object).Bounds(object.LocalRect()); }

Vec2 ScreenToLocal(const Object& object, Vec2 screenPoint) {
  // Gives the local origin when no point of the plane can be found.
  return LocalToScreen(object).Unflat(screenPoint).value_or(Vec2());
}

}  // namespace lw
