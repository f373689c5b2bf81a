// The curves along which a tween runs.
#pragma once

namespace lw {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  OutBounce,
};

// Takes progress from 0 to 1 to a value that starts at 0 and ends at 1; the back curves overshoot in between.
float Eased(Ease ease, float progress);

}  // namespace lw
