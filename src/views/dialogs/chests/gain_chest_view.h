// Announces chests that the player has been given already. A tap sends the picture flying to the button
// behind which they wait.
#pragma once

#include "data/config/chest_info.h"
#include "views/view_base.h"

namespace lw {

class Image;
class Text;

class GainChestView : public ViewBase {
 public:
  // Up, and not yet flying away.
  [[nodiscard]] bool AwaitsTap() const { return running() && bgGO->activeSelf(); }
  void Click();

  ChestType chestType = ChestType::Common;
  int count = 1;

  Handle<Text> titleText, desText;
  Handle<Image> chestImg, typeImg;
  Handle<Object> bgGO, target, chestBtn;
  // Swallows the second half of a double tap, which could buy something in the window beneath.
  Handle<Object> shield;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Routine LowerShield();
};

}  // namespace lw
