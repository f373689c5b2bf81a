// A row of the boost panel: a stack of owned boosts, and the button that starts one.
#pragma once

#include <memory>

#include "views/view_base.h"

namespace lw {

class BoostItem;
class Image;
class Text;

class BoostItemView : public ViewBase {
 public:
  void Use();
  void RefreshCount();

  // The model's own record, whose count it keeps current.
  std::shared_ptr<BoostItem> boostData;
  // The last of the stack was started: the panel takes the row away.
  Event<> usedUp;

  Handle<Text> nameText, left, duration;
  Handle<Image> icon;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
