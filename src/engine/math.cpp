/*
 * Builds affine maps, applies them to rectangles and undoes them. A map stores where the axes go,
 * so rotating means turning pairs of axes, and undoing means solving for the coordinates along
 * them.
 */
#include "engine/math.h"

#include <cmath>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace lw {
namespace {

// Compared with an area in `Unflat` but a volume in `Inverse`. A uniform scale of 1e-5 leaves an
// area of 1e-10, which can be undone, and a volume of 1e-15, which counts as collapsed.
constexpr float kCollapsed = 1e-12F;

// Turns the axis `from` toward the axis `to`.
void Turn(Vec3& from, Vec3& to, float degrees) {
  if (degrees == 0) return;
  const float cos = std::cos(Radians(degrees));
  const float sin = std::sin(Radians(degrees));
  // Both results need the old `from`, hence the temporary.
  const Vec3 turned = from * cos + to * sin;
  to = to * cos - from * sin;
  from = turned;
}

}  // namespace

Affine Affine::From(Vec3 position, Vec3 degrees, Vec3 scale) {
  Affine map{.origin = position};
  // Each turn acts on axes that are already turned, so the last one written here is the first that
  // a point undergoes.
  Turn(map.z, map.x, degrees.y);
  Turn(map.y, map.z, degrees.x);
  Turn(map.x, map.y, degrees.z);
  map.x *= scale.x;
  map.y *= scale.y;
  map.z *= scale.z;
  return map;
}

std::optional<Vec2> Affine::Unflat(Vec2 p) const {
  const float area = x.x * y.y - x.y * y.x;
  if (std::abs(area) < kCollapsed) return std::nullopt;
  const Vec2 d = p - Vec2(origin);
  // Cramer's rule for the two coordinates along x and y.
  return Vec2(d.x * y.y - d.y * y.x, x.x * d.y - x.y * d.x) / area;
}

Rect Affine::Bounds(const Rect& rect) const {
  const Vec2 center = Flat(rect.Center());
  const Vec2 half = rect.Size() * 0.5F;
  // Absolute values find the farthest corner without mapping all four: a 2 by 4 rectangle turned
  // by 90 degrees reaches 2 sideways and 1 upward.
  const Vec2 reach = glm::abs(Vec2(x) * half.x) + glm::abs(Vec2(y) * half.y);
  return {center - reach, center + reach};
}

Affine Affine::Inverse() const {
  const glm::mat3 axes(x, y, z);
  if (std::abs(glm::determinant(axes)) < kCollapsed) return {};
  const glm::mat3 inverse = glm::inverse(axes);
  return {inverse[0], inverse[1], inverse[2], inverse * -origin};
}

}  // namespace lw
