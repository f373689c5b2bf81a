// One property of a station in the upgrade dialog: its value now, and what the chosen levels would add.
#pragma once

#include "data/station_types.h"
#include "views/view_base.h"

namespace lw {

class Image;
class Text;

class UpgradeCellView : public ViewBase {
 public:
  void InitView();
  void RefreshView(int level);

  EManagerType managerType = EManagerType::Shaft;
  PropertyType pro = PropertyType::MineExtraction;
  int index = 0;
  int shaftIndex = 0;

  Handle<Text> name, curText, nextText;
  Handle<Image> icon, coinImg;

 protected:
  void OnFirstUpdate() override { InitView(); }
};

}  // namespace lw
