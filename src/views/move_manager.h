// A currency flight: the object's children, coins or diamonds, burst out and then fly one after another to
// their counter in the top bar, which punches as each arrives.
#pragma once

#include "views/view_base.h"

namespace lw {

class MoveManager : public ViewBase {
 public:
  // During a flight this only plays the burst again.
  void StartMove();
  // Whether that child is still to take off in this flight; only those take part in a burst.
  bool IsWaiting(int child) const { return flag && child >= launched_; }

  Handle<Object> target;

 protected:
  void OnFirstUpdate() override { Start(Aim()); }

 private:
  Routine Aim();
  Routine Fly();
  void Arrive(Object& icon, Vec3 home, bool first);

  bool flag = false;  // A flight is under way.
  int launched_ = 0;
  Vec2 reslutPos{};
};

}  // namespace lw
