// The tutorial's pointing hand. Its object dims the screen and swallows every tap; the target is lifted above
// that, so it alone can be tapped.
#pragma once

#include "views/tutorial/guide_steps.h"
#include "views/view_base.h"

namespace lw {

// The targets that exist from the start. Whoever builds one enters it here.
struct GuideTargets {
  Handle<Object> upgradeBtn, upgradeCloseBtn;
  Handle<Object> hireBtn, managersCloseBtn;
  Handle<Object> elevatorManager, warehouseManager;
  Handle<Object> boost, confirmBtn, confirmWinCloseBtn, boostShopCloseBtn;
  Handle<Object> boostList, boostListCloseBtn;
};

class Guide : public ViewBase, public GuideTargets {
 public:
  // Returns the target, or null when it does not exist just now.
  Object* PointAt(GuideTarget which);

  // Lets the target go, and parks the hand off screen.
  void HideGuide();
  // Puts the target back among its neighbours.
  void SetTempSort();
  // Lifts the target, and places the hand at this offset from its origin.
  void ResetGuidePos(float ylengh, float xlengh);

  // Laid over what is to be tapped. It carries a ring around that, and the hand at its edge.
  Handle<Object> target;
  // A sorting order above that of the dimming layer.
  int liftedOrder = 0;

 private:
  void OnLateFrame() override;
  [[nodiscard]] Object* Find(GuideTarget which) const;

  Handle<Object> tempGO;
  Handle<const Object> spot_;
  Vec2 offset_{};
};

}  // namespace lw
