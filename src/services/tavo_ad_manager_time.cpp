// The ad manager's check of the device's clock against the network's.
#include <cmath>

#include "core/text_utils.h"
#include "core/user_default.h"
#include "engine/platform/log.h"
#include "sdk/sdk.h"
#include "sdk/time_service.h"
#include "services/tavo_ad_manager.h"
#include "services/web_time.h"

namespace lw {
namespace {

constexpr float kLargestClockError = 24 * 60 * 60;

}  // namespace

bool TavoAdManager::IsClockTrusted() {
  return instance() && instance()->isGetDate &&
         !UserDefault::getInstance().getBoolForKey(GameSaveKey::_PLAYER_CHEAT);
}

Routine TavoAdManager::GetOnlineTime() {
  std::optional<std::string> body;
  const std::string path = sdk::kPublicTimePath;
  co_await AskForTime(sdk::PublicTime(), path, body);
  if (body) ReadOnlineTime(*body);
  timeCheckEnded_ = true;
}

void TavoAdManager::ReadOnlineTime(std::string_view body) {
  if (Trim(body).empty()) {
    date = Now();
    return;
  }
  const std::optional<WallTime> networkTime = ReadPublicTime(body);
  if (!networkTime) return LogError("The answer of the public time service is not a time");
  isGetDate = true;
  date = networkTime;
  if (std::abs(static_cast<float>(SecondsBetween(*date, Now()))) > kLargestClockError) {
    UserDefault::getInstance().setBoolForKey(GameSaveKey::_PLAYER_CHEAT, true);
  }
  LogDebug("网络时间 ：{}", FormatLocalTime(*date));
}

}  // namespace lw
