// A jointed figure that stands on its object's origin and plays the clips of its rig. Its clock is derived
// from game time and it is posed only when drawn, so a figure that nobody sees costs nothing.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/ui/graphic.h"

namespace lw {

class Material;
struct Figure;
struct SkeletonClip;

enum class Repeat : std::uint8_t { Once, Loop };

class Skeleton : public Graphic {
 public:
  Skeleton() = default;
  explicit Skeleton(std::string_view figure) { Load(figure); }
  Skeleton(std::string_view figure, std::string_view loopedClip);

  // Puts on the figure of skeletons/`figure`.json, such as "miner/miner_1100". The current clip goes on if
  // the new figure has one of its name. A figure that cannot be loaded is logged, and the old one stays.
  bool Load(std::string_view figure);
  // Empty until one is loaded.
  std::string_view figure() const;

  // Starts a clip from its beginning, fading over from the one before; a clip that is already looping just
  // goes on. An unknown clip is logged and changes nothing.
  void Play(std::string_view clip, Repeat repeat = Repeat::Loop);
  // Empty while the figure is at rest.
  std::string_view clip() const;
  // In seconds; 0 for an unknown clip.
  float ClipLength(std::string_view clip) const;
  // Seconds into the current clip.
  float ClipTime() const;

  float timeScale() const { return timeScale_; }
  void SetTimeScale(float scale);

  // Makes the figure glow, as for a selection.
  Material& material();

  void Draw(DrawList& list, const Surface& surface) override;
  // The object's rectangle if it has one, otherwise the figure's own box.
  bool Contains(Vec2 local) override;

  // A clip played once has reached its end, where it stays. Carries the clip's name.
  Event<std::string_view> Completed;

 private:
  double Elapsed() const;
  void ScheduleCompletion();

  std::shared_ptr<Material> material_;
  const Figure* figure_ = nullptr;
  const SkeletonClip* clip_ = nullptr;
  Repeat repeat_ = Repeat::Loop;
  bool completionDue_ = false;
  float timeScale_ = 1;
  // The clip had played for `elapsed_` at the game time `since_`.
  double elapsed_ = 0;
  double since_ = 0;
  // The pose that is fading out.
  const SkeletonClip* previous_ = nullptr;
  float previousTime_ = 0;
};

}  // namespace lw
