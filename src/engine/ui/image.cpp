/*
 * Draws a sprite or a plain colour into an object's rectangle and decides which of its points
 * count as hit. Draw settles paint, fill amount, sprite and area first, letting a material
 * override them, and then picks one way of drawing. Contains works from the same sprite and area
 * but takes no notice of the fill.
 */
#include "engine/ui/image.h"

#include "engine/render/material.h"
#include "engine/render/sprite_shapes.h"

namespace lw {
namespace {

bool IsSliced(Sprite sprite) {
  const Edges border = sprite.Border();
  return border.left + border.top + border.right + border.bottom > 0;
}

// The share of the unit square that a straight fill uncovers.
Rect FilledPart(Fill fill, float amount, bool reversed) {
  // A reversed horizontal fill of 0.25 leaves x from 0.75 to 1. Fill::None falls on the horizontal
  // axis, which matters only when a material supplies the progress.
  Rect part = kWholePicture;
  const int axis = fill == Fill::Vertical ? 1 : 0;
  if (reversed) {
    part.min[axis] = 1 - amount;
  } else {
    part.max[axis] = amount;
  }
  return part;
}

}  // namespace

void Image::SetSprite(Sprite sprite) {
  const bool resized = sprite.Size() != sprite_.Size();
  sprite_ = sprite;
  solid_ = false;
  if (resized) object().TouchLayout();
}

void Image::Draw(DrawList& list, const Surface& surface) {
  Paint paint{color, blend, grey ? Tone::Grey : Tone::Natural};
  float amount = fill == Fill::None ? 1 : fillAmount;
  if (material) {
    paint = material->Shade(paint);
    amount = material->GetFloat(Material::kProgress, amount);
  }
  const Sprite sprite = ShownSprite();
  const Rect area = Area(sprite);
  // Written as a negation so that a NaN amount is turned away too.
  if (!(amount > 0) || paint.color.a * surface.alpha <= 0 || area.Empty() || (!sprite && !solid_)) return;

  if (fill == Fill::Radial && amount < 1) {
    // The sign of the amount carries the direction.
    return AddSector(list, surface, sprite, area, paint, fillReversed ? -amount : amount);
  }
  const Rect part = FilledPart(fill, std::min(amount, 1.0F), fillReversed);
  const Rect shown{glm::mix(area.min, area.max, part.min), glm::mix(area.min, area.max, part.max)};
  if (!sprite) {
    list.AddRect(surface, shown, paint);
  } else if (tiled) {
    AddTiled(list, surface, sprite, shown, paint);
  } else if (IsSliced(sprite)) {
    AddSliced(list, surface, sprite, shown, paint);
  } else {
    // Only this branch passes the matching part of the picture, which cuts it off instead of
    // squeezing it.
    list.AddSprite(surface, sprite, shown, paint, part);
  }
}

bool Image::Contains(Vec2 local) {
  if (!Graphic::Contains(local)) return false;
  const Sprite sprite = ShownSprite();
  if (alphaHitThreshold <= 0 || !sprite) return true;

  const Rect area = Area(sprite);
  if (area.Empty() || !area.Contains(local)) return false;
  // Tiles count from the top, so y is negative here and fract wraps it: a quarter of a tile below
  // the top gives 0.75.
  const Vec2 point = tiled ? glm::fract((local - Vec2(area.min.x, area.max.y)) / sprite.Size())
                           : SlicedPicturePoint(sprite, area, local);
  return sprite.AlphaAt(point) >= alphaHitThreshold;
}

Sprite Image::ShownSprite() const {
  const Sprite replacement = material ? material->GetTexture(Material::kMainTexture) : Sprite{};
  return replacement ? replacement : sprite_;
}

Rect Image::Area(Sprite sprite) {
  const Rect rect = object().LocalRect();
  if (!preserveAspect || !sprite) return rect;
  const Vec2 room = rect.Size() / sprite.Size();
  // The tighter axis sets the scale: a 200 by 100 sprite in a 300 by 300 rectangle has room for
  // 1.5 and 3, and becomes 300 by 150.
  const Vec2 half = sprite.Size() * std::min(room.x, room.y) * 0.5F;
  return {rect.Center() - half, rect.Center() + half};
}

}  // namespace lw
