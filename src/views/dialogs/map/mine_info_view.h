// The two kinds of card that stand for a mine on the map.
#pragma once

#include "views/view_base.h"

namespace lw {

class Button;
class Image;
class Text;

// A mine's picture and name. A tap travels there, if it is unlocked.
class MineInfoView : public ViewBase {
 public:
  void SetMineType(MineType type);
  void BtnClick();

  MineType mineType = MineType::None;
  Handle<Text> mineName;
  Handle<Image> mineIcon;
  Handle<Button> btn;
};

// Also tells what the mine earns by itself, or what it costs to unlock.
class MineInfoView2 : public ViewBase {
 public:
  MineType mineType = MineType::None;
  Handle<Text> value, mineName;
  Handle<Image> mineIcon;
  // Shown while the value is a price.
  Handle<Object> forSale;

 protected:
  void OnEnable() override;
};

}  // namespace lw
