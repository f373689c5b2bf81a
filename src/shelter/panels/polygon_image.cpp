/*
 * Draws the chart as a fan of triangles round the centre and tests taps against the same
 * triangles. Corner turns a weight into a point, and both the mesh and the hit test are built on
 * it, so shape and tap area change together.
 */
#include "shelter/panels/polygon_image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/material.h"
#include "engine/ui/canvas.h"

namespace lw::shelter {
namespace {

constexpr int kFewestCorners = 3;

// Writes the point as a + u * e0 + v * e1. It lies inside when neither share is negative and their
// sum is at most 1, so the edges count as inside.
bool InTriangle(Vec2 a, Vec2 b, Vec2 c, Vec2 point) {
  const Vec2 e0 = c - a;
  const Vec2 e1 = b - a;
  const Vec2 e2 = point - a;
  const float spread = glm::dot(e0, e0) * glm::dot(e1, e1) - glm::dot(e0, e1) * glm::dot(e0, e1);
  // A triangle without area, as when a weight is 0, would divide by zero below.
  if (spread == 0) return false;
  const float u = (glm::dot(e1, e1) * glm::dot(e0, e2) - glm::dot(e0, e1) * glm::dot(e1, e2)) / spread;
  const float v = (glm::dot(e0, e0) * glm::dot(e1, e2) - glm::dot(e0, e1) * glm::dot(e0, e2)) / spread;
  return u >= 0 && v >= 0 && u + v <= 1;
}

}  // namespace

Sprite PolygonImage::mainTexture() const {
  return m_Texture || !material ? m_Texture : material->GetTexture(Material::kMainTexture);
}

// With four weights, index 1 gives pi * (0.5 + 0.5), which points left. An index equal to the
// count wraps to the first corner, which closes the fan. There must be at least one weight.
Vec2 PolygonImage::Corner(int index) const {
  const int corners = edgeWeights.EdgeCount();
  const float radius = std::min(object().size().x, object().size().y) / 2;
  const float angle = std::numbers::pi_v<float> * (0.5F + 2 * static_cast<float>(index) / corners);
  return radius * edgeWeights.Weights()[index % corners] * Vec2(std::cos(angle), std::sin(angle));
}

std::vector<MeshVertex> PolygonImage::OnPopulateMesh() const {
  std::vector<MeshVertex> mesh;
  if (edgeWeights.EdgeCount() < kFewestCorners) {
    const Rect area = object().LocalRect();
    for (const Vec2 uv : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 1), Vec2(1, 0), Vec2(0, 0)}) {
      mesh.push_back({area.min + uv * area.Size(), uv, color});
    }
    return mesh;
  }
  for (int k = 0; k < edgeWeights.EdgeCount(); ++k) {
    mesh.push_back({{0, 0}, {0, 0}, color});
    mesh.push_back({Corner(k + 1), {0, 1}, color});
    mesh.push_back({Corner(k), {1, 0}, color});
  }
  return mesh;
}

void PolygonImage::Draw(DrawList& list, const Surface& surface) {
  list.AddTriangles(surface, OnPopulateMesh(), mainTexture());
}

bool PolygonImage::Contains(Vec2 local) {
  for (int k = 0; k < edgeWeights.EdgeCount(); ++k) {
    if (InTriangle({0, 0}, Corner(k + 1), Corner(k), local)) return true;
  }
  return false;
}

bool PolygonImage::IsRaycastLocationValid(Vec2 screenPoint) {
  return catchesTaps && Contains(ScreenToLocal(object(), screenPoint));
}

}  // namespace lw::shelter
