// Remembers when the game was installed, by the server's clock, and reports a floor as retention only when it
// was unlocked long enough after that to have been reached by playing.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "data/mine_type.h"
#include "engine/platform/clock.h"
#include "engine/scene/component.h"

namespace lw {

// "unlockMine1_4"
[[nodiscard]] std::string UnlockEventName(MineType mineType, int floor);

class TrackManager : public Component {
 public:
  TrackManager();

  [[nodiscard]] static Handle<TrackManager> instance();

  Routine GetInstallTime();
  // For `AttributionMgr`.
  void TrackCheat(MineType mineType, int floor);
  Routine Judge(int floor);
  // For `EventTrackCenter`.
  void TrackCheatSecond(MineType mineType, int floor);
  Routine JudgeSecond(MineType mineType, int floor);

  // Floor to its token, from the setting "retention_tokens".
  std::map<int, std::string> eventStr;
  // Floor to the seconds that must have passed since the install.
  std::map<int, int> condition;
  std::optional<WallTime> installTime;

 protected:
  void OnCreate() override;

 private:
  bool HasPassed(int seconds, std::optional<WallTime> serverTime) const;
};

}  // namespace lw
