/*
 * Turns a rig file into a Rig, throwing at the first thing that is wrong. RigReader reads the
 * bones, then the slots, then the clips, because slots refer to bones, and clips refer to both
 * bones and the props that the slots define. Bones are read recursively so that the list comes out
 * in the order that posing needs. Clips may build on one another, and their tracks are shaped as
 * they are read.
 */
#include <map>

#include "engine/anim/skeleton_data.h"
#include "engine/anim/skeleton_file.h"

namespace lw {
namespace {

using Value = SkeletonFile::Value;
using Key = SkeletonTrack::Key;

constexpr size_t kMaxSlots = 32;  // The bits of `SkeletonClip::props`.
constexpr int kDeepestLikeness = 8;
constexpr std::pair<std::string_view, float BonePose::*> kChannels[] = {{"x", &BonePose::x},
                                                                        {"y", &BonePose::y},
                                                                        {"angle", &BonePose::angle},
                                                                        {"scaleX", &BonePose::scaleX},
                                                                        {"scaleY", &BonePose::scaleY}};

// One number is held; numbers are spread evenly round the loop; [fraction, value] pairs say when.
std::vector<Key> ReadKeys(const Value& track) {
  // Two equal keys, since shaping and sampling need a span.
  if (!track.IsList()) return {{0, track.Number()}, {1, track.Number()}};
  const std::vector<Value> items = track.Items();
  std::vector<Key> keys;
  for (const Value& item : items) {
    // Divides by the number of items, which leaves room for the way back to the first: four
    // numbers lie at 0, 0.25, 0.5 and 0.75.
    const float evenly = static_cast<float>(keys.size()) / static_cast<float>(items.size());
    const Vec2 key = item.IsList() ? item.Pair() : Vec2(evenly, item.Number());
    // Equal times are refused too, as the gradient between them would divide by 0.
    if (key.x > 1 || (!keys.empty() && key.x <= keys.back().at)) track.Fail("keys must rise from 0 to 1");
    keys.push_back({key.x, key.y});
  }
  if (keys.empty() || keys.front().at != 0) track.Fail("needs a key at 0");
  // Closes the loop with the first value. A pair at 1 prevents this and may end elsewhere.
  if (keys.back().at < 1) keys.push_back({1, keys.front().value});
  return keys;
}

class RigReader {
 public:
  explicit RigReader(Value top) : top_(std::move(top)) {}

  // Can be called only once, since it moves the rig out.
  Rig Read() {
    top_.AllowOnly({"mirrored", "box", "bones", "slots", "clips"});
    rig_.mirrored = top_.Flag("mirrored");
    rig_.box = {top_["box"]["min"].Pair(), top_["box"]["max"].Pair()};
    for (const Value& bone : top_["bones"].Members()) BoneIndex(bone.key(), bone);
    ReadSlots();
    for (const Value& clip : top_["clips"].Members()) {
      SkeletonClip& read = rig_.clips.emplace_back();
      read.name = clip.key();
      ReadClip(clip, read, 0);
      // Checked after the whole clip is read, as the length may come from the clip it is like.
      // Posing divides by it.
      if (read.length <= 0) clip.Fail("needs a \"length\" above 0");
    }
    return std::move(rig_);
  }

 private:
  // Reads a bone when it is first named, which puts it after all that it depends on.
  int BoneIndex(const std::string& name, const Value& user) {
    if (!top_["bones"].Has(name)) user.Fail("there is no bone \"" + name + "\"");
    // The entry holds kNoBone while its bone is being read. Meeting it again in that state means
    // that the bone leads back to itself, as when two bones are each other's parent.
    const auto [entry, isNew] = bones_.try_emplace(name, kNoBone);
    if (isNew) {
      rig_.bones.push_back(ReadBone(top_["bones"][name]));
      if (rig_.bones.size() > kMaxBones) top_["bones"].Fail("too many");
      // Taken after the push, because reading the bone may have added others: a hand whose parent
      // is a new arm gets 1, the arm 0.
      entry->second = static_cast<int>(rig_.bones.size()) - 1;
    }
    if (entry->second == kNoBone) user.Fail("\"" + name + "\" depends on itself");
    return entry->second;
  }

  int BoneIndex(const Value& name) { return BoneIndex(name.Text(), name); }

  Bone ReadBone(const Value& value) {
    value.AllowOnly({"parent", "at", "angle", "scale", "reach", "length", "bend"});
    const Vec2 at = value.Has("at") ? value["at"].Pair() : Vec2();
    const float scale = value.Number("scale", 1);
    Bone bone;
    bone.name = value.key();
    bone.rest = {at.x, at.y, value.Number("angle", 0), scale, scale};
    if (value.Has("parent")) bone.parent = BoneIndex(value["parent"]);
    if (value.Has("reach")) {
      bone.reach = BoneIndex(value["reach"]);
      bone.length = value["length"].Number();
      bone.bend = value.Number("bend", 0);
      // Posing divides by the length of a limb.
      if (bone.length <= 0) value["length"].Fail("must be above 0");
    }
    return bone;
  }

  void ReadSlots() {
    // Sorts the slots back to front by layer. Those on the same layer stay in the order of their
    // names.
    std::multimap<float, Value> byLayer;
    for (const Value& slot : top_["slots"].Members()) byLayer.emplace(slot["layer"].Number(), slot);
    // Must come before the shift below, which is undefined for 32 or more.
    if (byLayer.size() > kMaxSlots) top_["slots"].Fail("too many");
    for (const auto& [layer, slot] : byLayer) {
      slot.AllowOnly({"layer", "bone", "picture", "origin", "shade", "prop"});
      // The bit is the index that the slot is about to get, so the third slot has 4.
      if (slot.Flag("prop")) props_[slot.key()] = 1U << rig_.slots.size();
      // A slot that names no bone belongs to the bone of its own name.
      const int bone = slot.Has("bone") ? BoneIndex(slot["bone"]) : BoneIndex(slot.key(), slot);
      rig_.slots.push_back(
          {bone, slot["picture"].Text(), slot["origin"].Pair(), slot.Number("shade", 1), slot.Flag("prop")});
    }
  }

  void ReadClip(const Value& value, SkeletonClip& clip, int depth) {
    if (value.Has("like")) {
      if (depth == kDeepestLikeness) value["like"].Fail("goes round in a circle");
      // The other clip is read into this one first, so that the members below override it: length
      // and props as a whole, tracks one by one.
      ReadClip(top_["clips"][value["like"].Text()], clip, depth + 1);
    }
    for (const Value& member : value.Members()) {
      if (member.key() == "length") {
        clip.length = member.Number();
      } else if (member.key() == "props") {
        clip.props = ReadProps(member);
      } else if (member.key() != "like") {
        ReadTrack(member, clip);
      }
    }
  }

  std::uint32_t ReadProps(const Value& names) const {
    std::uint32_t shown = 0;
    for (const Value& name : names.Items()) {
      const auto prop = props_.find(name.Text());
      if (prop == props_.end()) name.Fail("there is no prop \"" + name.Text() + "\"");
      shown |= prop->second;
    }
    return shown;
  }

  void ReadTrack(const Value& value, SkeletonClip& clip) {
    // The last dot divides the key, so a bone's name may itself contain dots. Without a dot no
    // channel matches, and the key is refused before it is cut.
    const size_t dot = value.key().rfind('.');
    const auto* channel = std::find_if(std::begin(kChannels), std::end(kChannels), [&](const auto& known) {
      return dot != std::string::npos && known.first == value.key().substr(dot + 1);
    });
    if (channel == std::end(kChannels)) value.Fail("a track is BONE.x, .y, .angle, .scaleX or .scaleY");

    SkeletonTrack track;
    track.bone = BoneIndex(value.key().substr(0, dot), value);
    track.channel = channel->second;
    track.Shape(ReadKeys(value));
    // Tracks add up in a pose, so an inherited one for the same channel has to go or both would
    // count.
    std::erase_if(clip.tracks, [&track](const SkeletonTrack& inherited) {
      return inherited.bone == track.bone && inherited.channel == track.channel;
    });
    clip.tracks.push_back(std::move(track));
  }

  Value top_;
  Rig rig_;
  // Indices into the rig's bones.
  std::map<std::string, int> bones_;
  std::map<std::string, std::uint32_t> props_;
};

}  // namespace

// The temporary file lives until the end of this expression, which covers the whole of Read.
Rig ReadRig(std::string_view name) { return RigReader(SkeletonFile(name).Top()).Read(); }

}  // namespace lw
