// Builds the stack of floors, and moves survivors between them.
#pragma once

#include "core/singleton.h"

namespace lw::shelter {

class FloorManager : public Singleton<FloorManager> {
 public:
  // Builds the stack from the hub's floor records.
  void Init() {}
  // Queues every placed floor for a recomputation.
  void RefreshFloorData() {}
};

}  // namespace lw::shelter
