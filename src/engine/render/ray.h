// A half-line in the world.
#pragma once

#include "engine/math.h"

namespace lw {

struct Ray {
  Vec3 origin{};
  Vec3 direction{0, 0, 1};

  Vec3 PointAt(float distance) const { return origin + glm::normalize(direction) * distance; }
};

}  // namespace lw
