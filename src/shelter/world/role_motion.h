// Moves and turns a survivor, one move and one turn at a time: a new one replaces the last. Survivors are
// flat and always show their side, so the heading only decides to which side the figure faces.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace lw {
class Skeleton;
}

namespace lw::shelter {

// Seconds of running for a unit of distance.
inline constexpr float kRunPace = 0.35F;

class RoleMotion : public Component {
 public:
  // The figure faces left at a positive scale.
  explicit RoleMotion(Skeleton& figure);

  // Points are in the world. The heading of a place is its rotation about y: 0 faces +z, the screen's right.
  float DistanceTo(Vec3 point) const;
  Tween MoveTo(Vec3 point, float seconds);
  Tween LookAt(Vec3 point, float seconds);
  Tween TurnLike(const Object& place, float seconds);
  // Stops, and stands there at once.
  void PlaceAt(const Object& place);
  void Stop();
  // Keeps the place in the world.
  void ChangeParent(Object& parent);

 private:
  Tween TurnTo(float heading, float seconds);
  void SetHeading(float heading);
  void Face(bool right);
  void OnLateFrame() override;

  Handle<Skeleton> figure_;
  Tween move_;
  Tween turn_;
  float heading_ = 0;
  // While a move runs: where the last frame left the survivor.
  std::optional<Vec3> lastPosition_;
};

}  // namespace lw::shelter
