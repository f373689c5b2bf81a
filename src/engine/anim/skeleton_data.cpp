/*
 * Keeps the rigs and figures read during a run, and shapes and samples the curves of clips.
 * LoadFigure looks in the cache first; for a new name ReadFigure reads the file, shares or reads
 * its rig, and has Dress fit a picture to each slot. A track must go through Shape before Sample,
 * which relies on its slopes.
 */
#include "engine/anim/skeleton_data.h"

#include <cmath>
#include <map>
#include <optional>

#include "engine/anim/skeleton_file.h"
#include "engine/platform/log.h"
#include "engine/run_state.h"

namespace lw {
namespace {

using Key = SkeletonTrack::Key;

struct FigureCache {
  std::map<std::string, std::shared_ptr<const Rig>, std::less<>> rigs;
  // An empty entry stands for a figure that failed to load, so it is neither read nor logged
  // again.
  std::map<std::string, std::optional<Figure>, std::less<>> figures;
};

float Gradient(const Key& from, const Key& to) { return (to.value - from.value) / (to.at - from.at); }

// The harmonic mean, and level at a turning point: what keeps a cubic between its keys.
float SlopeBetween(float before, float after) {
  // Slopes 1 and 3 give 1.5, while 1 and -1 give 0. Two slopes of the same sign cannot sum to 0.
  return before * after > 0 ? 2 * before * after / (before + after) : 0;
}

Figure::Part Dress(const SkeletonSlot& slot, const std::string& skin) {
  constexpr std::string_view kSkin = "{skin}";
  std::string path = slot.picture;
  if (const size_t at = path.find(kSkin); at != std::string::npos) path.replace(at, kSkin.size(), skin);
  const Sprite sprite = LoadSprite(path);
  const Vec2 size = sprite.Size();
  // The origin counts down from the picture's top, while y goes up here: a 10 by 20 picture with
  // origin (4, 5) spans (-4, -15) to (6, 5).
  const Vec2 corner{-slot.origin.x, slot.origin.y - size.y};
  return {sprite, {corner, corner + size}};
}

Figure ReadFigure(std::string_view name) {
  const SkeletonFile file(name);
  file.Top().AllowOnly({"rig", "skin"});
  const std::string rigName = file.Top()["rig"].Text();
  const std::string skin = file.Top()["skin"].Text();

  std::shared_ptr<const Rig>& rig = RunState<FigureCache>().rigs[rigName];
  if (!rig) rig = std::make_shared<Rig>(ReadRig(rigName));
  Figure figure{std::string(name), rig, {}};
  for (const SkeletonSlot& slot : rig->slots) figure.parts.push_back(Dress(slot, skin));
  return figure;
}

}  // namespace

void SkeletonTrack::Shape(std::vector<Key> points) {
  keys = std::move(points);
  // Needs at least two keys, each later than the last, or Gradient would divide by 0.
  const size_t last = keys.size() - 1;
  for (size_t i = 1; i < last; ++i) {
    keys[i].slope = SlopeBetween(Gradient(keys[i - 1], keys[i]), Gradient(keys[i], keys[i + 1]));
  }
  const float first = Gradient(keys[0], keys[1]);
  const float final = Gradient(keys[last - 1], keys[last]);
  const bool closed = keys[0].value == keys[last].value;
  keys[0].slope = closed ? SlopeBetween(final, first) : first;
  keys[last].slope = closed ? keys[0].slope : final;
}

float SkeletonTrack::Sample(float fraction) const {
  // Stops at the last key, so a fraction of 1 still falls into the last span.
  size_t next = 1;
  while (next + 1 < keys.size() && keys[next].at < fraction) ++next;
  const Key& from = keys[next - 1];
  const Key& to = keys[next];
  const float span = to.at - from.at;
  const float t = (fraction - from.at) / span;
  const float u = 1 - t;
  // The slope terms vanish at t = 0 and t = 1, so the curve meets its keys. They are scaled by the
  // span because t runs from 0 to 1 across it.
  return from.value + (to.value - from.value) * t * t * (3 - 2 * t) +
         span * t * u * (from.slope * u - to.slope * t);
}

const SkeletonClip* Rig::FindClip(std::string_view name) const {
  for (const SkeletonClip& clip : clips) {
    if (clip.name == name) return &clip;
  }
  return nullptr;
}

const Figure* LoadFigure(std::string_view name) {
  const auto [entry, isNew] = RunState<FigureCache>().figures.try_emplace(std::string(name));
  if (isNew) {
    try {
      entry->second = ReadFigure(name);
    } catch (const std::runtime_error& error) {
      LogError("cannot load the figure \"{}\": {}", name, error.what());
    }
  }
  return entry->second ? &*entry->second : nullptr;
}

}  // namespace lw
