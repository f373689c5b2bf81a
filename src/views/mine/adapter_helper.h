// Chooses whether the canvas scaler on its object matches the screen's width or its height.
#pragma once

#include "engine/scene/component.h"

namespace lw {

class AdapterHelper : public Component {
 public:
  // The match for a screen that is wider than the reference resolution, and for any other.
  int value1 = 1;
  int value2 = 0;

 protected:
  void OnFirstUpdate() override;
};

}  // namespace lw
