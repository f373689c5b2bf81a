#include "services/track_manager.h"

#include <fmt/format.h>

#include "core/user_default.h"
#include "data/state/mine_data_mgr.h"
#include "data/state/save_date.h"
#include "data/z_game_data_mgr.h"
#include "engine/platform/settings.h"
#include "engine/run_state.h"
#include "sdk/sdk.h"
#include "sdk/time_service.h"
#include "services/attribution_mgr.h"
#include "services/event_track_center.h"
#include "services/web_time.h"

namespace lw {
namespace {

constexpr int kHour = 3600;

struct Stretch {
  int firstFloor;
  int lastFloor;
  int seconds;
};
constexpr Stretch kConditions[] = {
    {11, 14, 2 * kHour}, {15, 15, 10 * kHour}, {16, 19, 12 * kHour}, {20, 23, 40 * kHour}};

// What `EventTrackCenter` is told of.
constexpr int kChannelSeconds = 2 * kHour;
constexpr int kFirstChannelFloor = 15;
constexpr int kLastChannelTokenFloor = 20;

struct Registration {
  Handle<TrackManager> instance;
};

bool IsFirstPlaythrough(MineType mineType) {
  return mineType == MineType::Gold && ZGameDataMgr::_mineDataMgr().GetPrestigeLevel(mineType) == 0;
}

Routine AskServerTime(std::optional<WallTime>& time) {
  std::optional<std::string> body;
  const std::string path = sdk::kServerTimePath;
  co_await AskForTime(sdk::ServerTime(), path, body);
  if (body) time = ReadServerTime(*body);
}

}  // namespace

std::string UnlockEventName(MineType mineType, int floor) {
  return fmt::format("unlockMine{}_{}", static_cast<int>(mineType), floor);
}

TrackManager::TrackManager() {
  for (const auto& [first, last, seconds] : kConditions) {
    for (int floor = first; floor <= last; ++floor) condition[floor] = seconds;
  }
  int floor = kConditions[0].firstFloor;
  for (std::string& token : AppSettings().GetStrings("retention_tokens"))
    eventStr[floor++] = std::move(token);
}

Handle<TrackManager> TrackManager::instance() { return RunState<Registration>().instance; }

void TrackManager::OnCreate() {
  if (instance()) return object().Destroy();
  object().KeepAcrossScenes();
  RunState<Registration>().instance = this;
  installTime = LoadDate(GameSaveKey::_PLAYER_INSTALL_TIME);
  if (!installTime) Start(GetInstallTime());
}

Routine TrackManager::GetInstallTime() {
  std::optional<WallTime> serverTime;
  co_await AskServerTime(serverTime);
  if (!serverTime) co_return;
  installTime = serverTime;
  UserDefault::getInstance().setStringForKey(GameSaveKey::_PLAYER_INSTALL_TIME, FormatLocalTime(*serverTime));
}

bool TrackManager::HasPassed(int seconds, std::optional<WallTime> serverTime) const {
  return installTime && serverTime && SecondsBetween(*installTime, *serverTime) >= seconds;
}

void TrackManager::TrackCheat(MineType mineType, int floor) {
  if (IsFirstPlaythrough(mineType) && condition.contains(floor) && eventStr.contains(floor) && installTime) {
    Start(Judge(floor));
  }
}

Routine TrackManager::Judge(int floor) {
  std::optional<WallTime> serverTime;
  co_await AskServerTime(serverTime);
  if (HasPassed(condition.at(floor), serverTime)) AttributionMgr::TrackEvent(eventStr.at(floor), "1");
}

void TrackManager::TrackCheatSecond(MineType mineType, int floor) { Start(JudgeSecond(mineType, floor)); }

Routine TrackManager::JudgeSecond(MineType mineType, int floor) {
  if (!installTime) co_return;
  std::optional<WallTime> serverTime;
  co_await AskServerTime(serverTime);
  if (!HasPassed(kChannelSeconds, serverTime) || floor < kFirstChannelFloor) co_return;
  std::string name = UnlockEventName(mineType, floor);
  if (IsFirstPlaythrough(mineType) && floor <= kLastChannelTokenFloor && eventStr.contains(floor)) {
    name += "_" + eventStr.at(floor);
  }
  EventTrackCenter::TrackEvent(name);
}

}  // namespace lw
