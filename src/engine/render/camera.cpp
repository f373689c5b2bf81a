/*
 * Keeps the enabled cameras in the order they were enabled, and maps between world space and
 * screen points, with WorldToScreen as the source of both directions.
 */
#include "engine/render/camera.h"

#include <vector>

#include "engine/run_state.h"

namespace lw {
namespace {

struct Cameras {
  std::vector<Handle<Camera>> enabled;
};

}  // namespace

Camera* Camera::Main() {
  for (const Handle<Camera>& camera : RunState<Cameras>().enabled) {
    if (camera) return camera.get();
  }
  return nullptr;
}

Affine Camera::WorldToScreen() const {
  // A scaled rig moves the camera and does not zoom it.
  Affine eye = object().LocalToWorld();
  for (Vec3* axis : {&eye.x, &eye.y, &eye.z}) *axis = glm::normalize(*axis);
  // The view is 2 * orthographicSize world units high and fills the screen's height.
  const float zoom = kScreenSize.y / (2 * orthographicSize);
  return Affine{{zoom, 0, 0}, {0, zoom, 0}, {0, 0, 1}, Vec3(kScreenSize * 0.5F, 0)} * eye.Inverse();
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  const Affine toWorld = WorldToScreen().Inverse();
  // The z axis is not zoomed, so the direction has length 1.
  return {toWorld.Point(Vec3(point, 0)), toWorld.z};
}

void Camera::OnEnable() { RunState<Cameras>().enabled.emplace_back(this); }

void Camera::OnDisable() {
  // Empty handles go as well, so they do not pile up.
  std::erase_if(RunState<Cameras>().enabled,
                [this](const auto& camera) { return camera.get() == this || !camera; });
}

}  // namespace lw
