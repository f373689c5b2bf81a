/*
 * Works out where a rig's bones are. A pose starts from the rest values, Add lays weighted clip
 * offsets on top, and Place then turns the sums into maps, going from parents to children.
 */
#include "engine/anim/skeleton_pose.h"

#include <cmath>

namespace lw {
namespace {

constexpr Placement kUnmoved{{1, 0}, {0, 1}, {0, 0}};
constexpr float kNoDistance = 1e-3F;

Vec2 QuarterTurn(Vec2 v) { return {-v.y, v.x}; }

Placement Turned(const Placement& parent, const BonePose& pose, Vec2 origin) {
  if (pose.angle == 0) return {parent.x * pose.scaleX, parent.y * pose.scaleY, origin};
  const Vec2 x{std::cos(Radians(pose.angle)), std::sin(Radians(pose.angle))};
  return {parent.Direction(x) * pose.scaleX, parent.Direction(QuarterTurn(x)) * pose.scaleY, origin};
}

Placement Reaching(const Bone& bone, Vec2 origin, Vec2 target) {
  Vec2 span = target - origin;
  const float distance = glm::length(span);
  // Too short a span has no direction to normalize.
  if (distance < kNoDistance) return {kUnmoved.x, kUnmoved.y, origin};
  if (bone.bend != 0) {
    // Half the distance and the limb's length make a right triangle: length 5 and distance 6 leave
    // a slack of 4, so a span of (6, 0) becomes (3, 4) for a bend of 1. Beyond two lengths the
    // slack is 0 and the limb stretches.
    const float slack = std::sqrt(std::max(bone.length * bone.length - distance * distance / 4, 0.0F));
    span = span * 0.5F + QuarterTurn(span) * (bone.bend * slack / distance);
  }
  return {QuarterTurn(glm::normalize(span)), -span / bone.length, origin};
}

}  // namespace

SkeletonPose::SkeletonPose(const Rig& rig) : rig_(rig) {
  for (size_t i = 0; i < rig.bones.size(); ++i) bones_[i] = rig.bones[i].rest;
}

void SkeletonPose::Add(const SkeletonClip& clip, float seconds, float weight) {
  // Time past the end holds the last pose; looping is up to the caller.
  const float fraction = std::clamp(seconds / clip.length, 0.0F, 1.0F);
  for (const SkeletonTrack& track : clip.tracks) {
    bones_[track.bone].*track.channel += track.Sample(fraction) * weight;
  }
}

void SkeletonPose::Place(Placements& placed) const {
  for (size_t i = 0; i < rig_.bones.size(); ++i) {
    const Bone& bone = rig_.bones[i];
    // One pass is enough, as the rig lists a bone after its parent and its target.
    const Placement& parent = bone.parent == kNoBone ? kUnmoved : placed[bone.parent];
    const Vec2 origin = parent.Point({bones_[i].x, bones_[i].y});
    placed[i] = bone.reach == kNoBone ? Turned(parent, bones_[i], origin)
                                      : Reaching(bone, origin, placed[bone.reach].origin);
  }
}

}  // namespace lw
