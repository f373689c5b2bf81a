// A star chart: one corner for each weight, the first straight up and the others counter-clockwise.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/graphic.h"

namespace lw {
class Material;
}

namespace lw::shelter {

class PolygonImageEdge {
 public:
  std::vector<float> m_Weights;  // From 0 at the centre to 1 at the rim.

  int EdgeCount() const { return static_cast<int>(m_Weights.size()); }
  const std::vector<float>& Weights() const { return m_Weights; }
  void SetWeight(int _index, float _weight) { m_Weights.at(static_cast<std::size_t>(_index)) = _weight; }
};

class PolygonImage : public Graphic {
 public:
  PolygonImageEdge edgeWeights;
  std::shared_ptr<Material> material;

  Sprite texture() const { return m_Texture; }
  void SetTexture(Sprite texture) { m_Texture = texture; }
  // Its own, else the material's, else none, which draws plain colour.
  Sprite mainTexture() const;

  // Three vertices to a triangle. With fewer than three weights it is the whole rectangle.
  std::vector<MeshVertex> OnPopulateMesh() const;
  bool IsRaycastLocationValid(Vec2 screenPoint);

  void Draw(DrawList& list, const Surface& surface) override;
  bool Contains(Vec2 local) override;

 private:
  Vec2 Corner(int index) const;

  Sprite m_Texture;
};

}  // namespace lw::shelter
