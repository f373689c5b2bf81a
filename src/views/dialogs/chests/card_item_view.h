// A small card: in the collection's grid, and in the upgrade dialog's card slot.
#pragma once

#include <memory>

#include "data/config/card_info.h"
#include "views/view_base.h"

namespace lw {

class Button;
class Image;
class Text;

class CardItemView : public ViewBase {
 public:
  // Shows `cardInfo`. Call it again after setting another.
  void InitView();
  void RefreshBtnState();
  // Only an owned card shows its highlight and its button.
  void Selected();
  void Unselected();
  void Click();
  void UseClick();

  std::shared_ptr<const CardInfo> cardInfo;
  // Called with the card's id on a tap.
  Callback<int> action;

  Handle<Object> use, bgImg, unlockGO;
  Handle<Button> btn;
  Handle<Image> qualityImg, cardImg, proImg, lockImg;
  Handle<Text> lv, count, addition, btnText;

 protected:
  void OnFirstUpdate() override;

 private:
  [[nodiscard]] bool IsOwned() const { return cardInfo->level > 0; }
  void ShowSelection(bool shown);
};

}  // namespace lw
