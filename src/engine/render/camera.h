// An orthographic view of the world. It looks along its object's +z, with the object's +x to the right of
// the screen and its +y up.
#pragma once

#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace lw {

class Camera : public Component {
 public:
  explicit Camera(float size = 5) : orthographicSize(size) {}

  // The enabled camera that was enabled first; null when there is none.
  static Camera* Main();

  // To screen points; z becomes the distance in front of the camera.
  Affine WorldToScreen() const;
  Vec2 WorldToScreenPoint(Vec3 point) const { return Vec2(WorldToScreen().Point(point)); }
  Ray ScreenPointToRay(Vec2 point) const;

  // Half the height of the view, in world units.
  float orthographicSize;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace lw
