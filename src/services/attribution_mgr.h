// Reports purchases, watched ads and progress to the attribution service that takes events with values.
#pragma once

#include <string_view>

#include "data/mine_type.h"

namespace lw {

class AttributionMgr {
 public:
  // The ad manager holds the key, and calls this when it is created.
  static void Initialize();
  static void TrackEvent(std::string_view eventName, std::string_view eventValues);
  static void Purchase(std::string_view productId, std::string_view value);
  // `floor` is the number of the mine's shafts after the unlock.
  static void TrackUnlock(MineType mineType, int floor);
  static void TrackWatchAd();
};

}  // namespace lw
