// What a window's animation offers to `AppUtils::Hide`, which cannot see the views.
#pragma once

namespace lw {

class ClosingAnimation {
 public:
  // Plays the closing animation, and then deactivates the window.
  virtual void Hide() = 0;

 protected:
  ~ClosingAnimation() = default;
};

}  // namespace lw
