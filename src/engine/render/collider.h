// Boxes in the world, and rays that find them.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "engine/render/ray.h"
#include "engine/scene/component.h"

namespace lw {

// A box in its object's local space. Rays hit it only while it is enabled and its object active.
class BoxCollider : public Component {
 public:
  explicit BoxCollider(Vec3 boxSize = {1, 1, 1}, Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

  // How far along the ray it enters the box. A ray that starts inside does not hit.
  std::optional<float> Intersect(const Ray& ray) const;

  Vec3 size;
  Vec3 center;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

struct RaycastHit {
  BoxCollider* collider;
  Vec3 point;
  float distance;
};

inline constexpr std::uint32_t kAllLayers = ~0U;

// Every box within the distance whose object is on a layer of the mask (bit n stands for layer n), in no
// particular order.
std::vector<RaycastHit> RaycastAll(const Ray& ray, float distance, std::uint32_t layerMask);
// The nearest of them.
std::optional<RaycastHit> Raycast(const Ray& ray, float distance = std::numeric_limits<float>::infinity(),
                                  std::uint32_t layerMask = kAllLayers);

}  // namespace lw
