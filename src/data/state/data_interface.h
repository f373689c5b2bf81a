// What the hub asks of every keeper of player state, and the event through which they report a change.
#pragma once

#include "engine/scene/event.h"

namespace lw {

using NumManipulationHandler = Event<>;

class DataInterface {
 public:
  DataInterface() = default;
  DataInterface(const DataInterface&) = delete;
  DataInterface& operator=(const DataInterface&) = delete;
  virtual ~DataInterface() = default;

  // Reads this keeper's keys from the store.
  virtual void LoadDataMgr() = 0;
  // Writes them back, and never flushes: the hub does that once, when all keepers have written.
  virtual void SaveDataMgr() = 0;
};

}  // namespace lw
