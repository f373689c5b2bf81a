// Pans the view along the stack of floors, and routes taps to survivors and floors.
#pragma once

#include "core/singleton.h"

namespace lw::shelter {

class CameraController : public Singleton<CameraController> {
 public:
  // Lets the view pan as far as the highest floor reached.
  void ReCalClampY(int /*floorIndex*/) {}
};

}  // namespace lw::shelter
