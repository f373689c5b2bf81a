// What the files under skeletons/ hold (assets/README.md describes them): rigs, and figures that dress a rig.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/render/sprite.h"

namespace lw {

inline constexpr int kMaxBones = 32;
inline constexpr int kNoBone = -1;

// What a clip can change of a bone, in the parent's space. The angle is in degrees, counter-clockwise.
struct BonePose {
  float x = 0;
  float y = 0;
  float angle = 0;
  float scaleX = 1;
  float scaleY = 1;
};

struct Bone {
  std::string name;
  int parent = kNoBone;
  BonePose rest;
  // A limb hangs down its own -y axis, and turns and stretches so that it ends at the bone that it reaches
  // for.
  int reach = kNoBone;
  float length = 0;
  // Not 0 for the upper half of a limb, which leaves room for a lower half of the same length: the joint
  // between them points counter-clockwise (1) or clockwise (-1) of the straight line.
  float bend = 0;
};

// A smooth curve through keys, which never overshoots them. It adds to the rest pose.
struct SkeletonTrack {
  struct Key {
    float at = 0;  // A fraction of the clip.
    float value = 0;
    float slope = 0;
  };

  // Takes rising keys that span the clip. Where the ends are equal the curve runs on smoothly across them.
  void Shape(std::vector<Key> points);
  float Sample(float fraction) const;

  int bone = 0;
  float BonePose::*channel = &BonePose::x;
  std::vector<Key> keys;
};

struct SkeletonSlot {
  int bone = 0;
  // "{skin}" stands for the figure's skin.
  std::string picture;
  // Where the bone lies in the picture, from its top left corner.
  Vec2 origin{};
  // Darkens the parts on the far side.
  float shade = 1;
  // Shown only by the clips that ask for it.
  bool prop = false;
};

struct SkeletonClip {
  std::string name;
  float length = 0;
  std::vector<SkeletonTrack> tracks;
  // A bit for each slot.
  std::uint32_t props = 0;
};

struct Rig {
  const SkeletonClip* FindClip(std::string_view name) const;

  // Each comes after its parent and after what it reaches for.
  std::vector<Bone> bones;
  // Back to front.
  std::vector<SkeletonSlot> slots;
  std::vector<SkeletonClip> clips;
  Rect box;
  bool mirrored = false;
};

struct Figure {
  struct Part {
    Sprite sprite;
    Rect area;
  };

  std::string name;
  std::shared_ptr<const Rig> rig;
  // One for each slot.
  std::vector<Part> parts;
};

// Reads each file once in a run. Null, with an error in the log, when a file is missing or malformed.
const Figure* LoadFigure(std::string_view name);
// Throws `std::runtime_error`, naming the file and the key.
Rig ReadRig(std::string_view name);

}  // namespace lw
