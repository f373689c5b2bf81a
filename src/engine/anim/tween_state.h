// The inside of a tween, shared by the list that runs tweens and the functions that make them.
#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/pooled.h"

namespace lw {

struct TweenState : Tracked, Pooled {
  // The lambdas behind these hold one pointer, which `std::function` stores without allocating.
  std::function<Vec3()> read;
  std::function<void(Vec3)> write;
  Vec3 from{};
  Vec3 to{};

  Handle<const Tracked> target;
  Handle<const Object> object;
  float duration = 0;
  float delay = 0;
  double elapsed = 0;
  Ease ease = Ease::OutQuad;
  int loops = 1;
  Loop loop = Loop::Restart;
  Callback<> onStart;
  Callback<> onComplete;

  Handle<TweenState> predecessor;
  bool chained = false;
  bool started = false;
  bool paused = false;
  bool ended = false;
};

// Adds a tween to the run's list.
TweenState& NewTween(const Tracked& target, const Object& object, float seconds);

}  // namespace lw
