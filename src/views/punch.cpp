/*
 * Swells an object and lets it shrink back, which takes twice `seconds` in all.
 */
#include "views/punch.h"

#include "engine/anim/tween.h"

namespace lw {

void Punch(Object& target, float seconds) {
  constexpr float kSwell = 1.2F;
  // Otherwise the new swell would start from a half-swollen scale and return to it.
  tween::Complete(target);
  tween::Scale(target, kSwell, seconds).Looped(2, Loop::BackAndForth);
}

}  // namespace lw
