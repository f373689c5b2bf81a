// A picture in its object's rectangle. A picture with a border is nine-sliced. An image that was never given
// a sprite is a solid rectangle of its colour; a transparent one draws nothing and still catches taps.
#pragma once

#include <memory>
#include <string_view>

#include "engine/render/draw_list.h"
#include "engine/ui/graphic.h"

namespace lw {

class Material;

// How `fillAmount` uncovers an image: from the left, from the bottom, or clockwise from the top.
enum class Fill : std::uint8_t { None, Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(Sprite sprite) : sprite_(sprite), solid_(false) {}
  explicit Image(std::string_view path) : Image(LoadSprite(path)) {}
  explicit Image(Color solid) { color = solid; }

  // With an empty sprite the image draws nothing.
  void SetSprite(Sprite sprite);
  void SetSprite(std::string_view path) { SetSprite(LoadSprite(path)); }
  Sprite sprite() const { return sprite_; }

  void Draw(DrawList& list, const Surface& surface) override;
  bool Contains(Vec2 local) override;
  Vec2 PreferredSize() override { return sprite_.Size(); }

  // A nine-sliced bar grows with both its ends intact; any other picture is cut off.
  Fill fill = Fill::None;
  float fillAmount = 1;
  // Fills from the right, from the top, or anticlockwise.
  bool fillReversed = false;
  // Repeats the picture at its own size, from the top left corner.
  bool tiled = false;
  bool preserveAspect = false;
  bool grey = false;
  Blend blend = Blend::Normal;
  // Taps pass through where the picture is less opaque than this.
  float alphaHitThreshold = 0;
  std::shared_ptr<Material> material;

 private:
  Sprite ShownSprite() const;
  Rect Area(Sprite sprite);

  Sprite sprite_;
  bool solid_ = true;
};

}  // namespace lw
