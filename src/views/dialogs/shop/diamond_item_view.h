// A pack of diamonds. It only starts the purchase: the ad manager credits what the store confirms.
#pragma once

#include "data/config/l_boost_manager.h"
#include "views/view_base.h"

namespace lw {

class Image;
class Text;

class DiamondItemView : public ViewBase {
 public:
  void Buy();

  PurcaseInfo info;

  Handle<Text> priceText, valueText;
  Handle<Image> icon;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
