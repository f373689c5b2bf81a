/*
 * Turns game time into an offset, an angle or a scale and applies it to the transform about to be
 * drawn.
 */
#include "scenes/kit/motion.h"

#include <cmath>

namespace lw::kit {

void IdleMotion::Adjust(Presentation& presentation) const {
  const double periods = GameTime() / period_ + phase_;
  const auto wave = static_cast<float>(amount_ * std::sin(2 * std::numbers::pi * periods));
  Vec3 offset{};
  Vec3 degrees{};
  Vec3 scale{1};
  switch (kind_) {
    case Kind::Throb: scale += wave; break;
    case Kind::Bob: offset.y = wave; break;
    case Kind::Drift: offset.x = wave; break;
    case Kind::Sway: degrees.z = wave; break;
    // The remainder is taken before the narrowing to float, so the angle stays precise after many
    // turns: 90 degrees over 5 periods make 450, drawn as 90.
    case Kind::Spin: degrees.z = static_cast<float>(std::fmod(amount_ * periods, 360)); break;
  }
  Affine& toScreen = presentation.surface.toScreen;
  toScreen = toScreen * Affine::From(offset, degrees, scale);
}

}  // namespace lw::kit
