// Where the bones of a rig are at one moment.
#pragma once

#include <array>

#include "engine/anim/skeleton_data.h"

namespace lw {

// A map of the plane: where it takes the two axes and the origin.
struct Placement {
  Vec2 x;
  Vec2 y;
  Vec2 origin;

  Vec2 Direction(Vec2 v) const { return x * v.x + y * v.y; }
  Vec2 Point(Vec2 p) const { return Direction(p) + origin; }
};

class SkeletonPose {
 public:
  using Placements = std::array<Placement, kMaxBones>;

  // Starts at rest.
  explicit SkeletonPose(const Rig& rig);

  // Adds what the clip does after this many seconds. To blend clips, add them with weights that sum to 1.
  void Add(const SkeletonClip& clip, float seconds, float weight = 1);
  // Fills in each bone's map to the figure's space, before any mirroring.
  void Place(Placements& placed) const;

 private:
  const Rig& rig_;
  std::array<BonePose, kMaxBones> bones_;
};

}  // namespace lw
