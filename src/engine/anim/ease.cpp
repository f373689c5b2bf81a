/*
 * Builds the easing curves from a few that start slowly. `Out` and `InOut` derive the other forms
 * by mirroring, and `Eased` picks one.
 */
#include "engine/anim/ease.h"

#include <cmath>
#include <numbers>

namespace lw {
namespace {

using Curve = float (*)(float);

float Sine(float t) { return 1 - std::cos(t * std::numbers::pi_v<float> / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }

// Dips to about -0.1 near t = 0.42 before it rises to 1.
float Back(float t) {
  constexpr float kOvershoot = 1.70158F;  // Goes a tenth of the way too far.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

// A fall and three rebounds, each half as long and a quarter as high as the one before.
float Bounce(float t) {
  // Starts in the middle of the first arch, hence the 1. At t = 0.5, x is 2.375; one arch of width
  // 2 comes off, leaving 0.375 in an arch of half-width 0.5, and the result is 0.75 + 0.0156.
  float x = t * 2.75F + 1;
  float halfSpan = 1;
  for (; x > 2 * halfSpan && halfSpan > 0.125F; halfSpan /= 2) x -= 2 * halfSpan;
  return 1 - Quad(halfSpan) + Quad(x - halfSpan);
}

// With `Quad` at 0.25, `Out` gives 1 - 0.5625 = 0.4375 and `InOut` gives 0.25 / 2 = 0.125.
float Out(Curve in, float t) { return 1 - in(1 - t); }
float InOut(Curve in, float t) { return t < 0.5F ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

}  // namespace

float Eased(Ease ease, float progress) {
  // Makes both ends exact, whatever the curve's rounding, and keeps progress outside the range
  // from running off.
  if (progress <= 0) return 0;
  if (progress >= 1) return 1;
  switch (ease) {
    case Ease::Linear: break;
    case Ease::InSine: return Sine(progress);
    case Ease::OutSine: return Out(Sine, progress);
    case Ease::InOutSine: return InOut(Sine, progress);
    case Ease::InQuad: return Quad(progress);
    case Ease::OutQuad: return Out(Quad, progress);
    case Ease::InOutQuad: return InOut(Quad, progress);
    case Ease::InCubic: return Cubic(progress);
    case Ease::OutCubic: return Out(Cubic, progress);
    case Ease::InOutCubic: return InOut(Cubic, progress);
    case Ease::OutQuart: return Out(Quart, progress);
    case Ease::InOutQuart: return InOut(Quart, progress);
    case Ease::InBack: return Back(progress);
    case Ease::OutBack: return Out(Back, progress);
    case Ease::OutBounce: return Bounce(progress);
  }
  return progress;
}

}  // namespace lw
