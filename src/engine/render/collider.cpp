/*
 * Finds the enabled boxes that a ray enters. Enabling puts a box on a list that RaycastAll walks,
 * Intersect tests it in its object's local space, and Raycast picks the nearest of the hits.
 */
#include "engine/render/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/run_state.h"

namespace lw {
namespace {

struct Colliders {
  std::vector<Handle<BoxCollider>> enabled;
};

}  // namespace

std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
  const Affine toWorld = object().LocalToWorld();
  // An object scaled flat has no inverse, so it is never hit.
  if (glm::dot(glm::cross(toWorld.x, toWorld.y), toWorld.z) == 0) return std::nullopt;
  const Affine toLocal = toWorld.Inverse();
  const Vec3 origin = toLocal.Point(ray.origin) - center;
  // Not normalised again after the map, so results stay in world units: with an object scaled by
  // 2, a unit box whose centre is 5 away gives (-0.5 + 2.5) / 0.5 = 4.
  const Vec3 direction = toLocal.Direction(glm::normalize(ray.direction));
  const Vec3 half = glm::abs(size) * 0.5F;

  float enter = -std::numeric_limits<float>::infinity();
  float leave = std::numeric_limits<float>::infinity();
  for (int axis = 0; axis < 3; ++axis) {
    if (direction[axis] == 0) {
      // Parallel to these two faces: between them, the axis sets no limit.
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    const float low = (-half[axis] - origin[axis]) / direction[axis];
    const float high = (half[axis] - origin[axis]) / direction[axis];
    // The ray is inside the box from its last entry to its first exit over the three axes.
    enter = std::max(enter, std::min(low, high));
    leave = std::min(leave, std::max(low, high));
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  return enter;
}

void BoxCollider::OnEnable() { RunState<Colliders>().enabled.emplace_back(this); }

void BoxCollider::OnDisable() {
  std::erase_if(RunState<Colliders>().enabled, [this](const auto& box) { return box.get() == this || !box; });
}

std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, std::uint32_t layerMask) {
  std::vector<RaycastHit> hits;
  for (const Handle<BoxCollider>& box : RunState<Colliders>().enabled) {
    if (!box || (layerMask >> box->object().layer & 1U) == 0) continue;
    const std::optional<float> hit = box->Intersect(ray);
    if (hit && *hit <= distance) hits.push_back({box.get(), ray.PointAt(*hit), *hit});
  }
  return hits;
}

std::optional<RaycastHit> Raycast(const Ray& ray, float distance, std::uint32_t layerMask) {
  const std::vector<RaycastHit> hits = RaycastAll(ray, distance, layerMask);
  if (hits.empty()) return std::nullopt;
  // On equal distances the box enabled first wins.
  return std::ranges::min(hits, {}, &RaycastHit::distance);
}

}  // namespace lw
