// The controller of a mine's scene.
#pragma once

#include "data/station_types.h"
#include "views/view_base.h"

namespace lw {

class MainView : public ViewBase {
 public:
  void RefreshManagers(EManagerType /*type*/, int /*index*/) {}
  void MoveToTop() {}
  void MoveToBottom() {}
  void ShaftMoveCenter(int /*shaftID*/) {}

  MineType area = MineType::Gold;
};

}  // namespace lw
