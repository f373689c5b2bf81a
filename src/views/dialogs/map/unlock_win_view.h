// Sells a new mine for coins, and travels there.
#pragma once

#include "views/dialog_view.h"

namespace lw {

class Button;
class Image;
class Text;

class UnlockWinView : public DialogView {
 public:
  void SetMineType(MineType type);
  void UnlockBtnClick();
  // At once: the map stays behind it.
  void Close() override;

  Handle<Text> desText, value;
  Handle<Image> island;
  Handle<Button> unlockBtn;

 private:
  MineType mineType = MineType::None;
};

}  // namespace lw
