/*
 * Turns purchases, unlocks and watched ads into events for the attribution service. Most go
 * through one helper, while a purchase builds its own set of values. The number of watched ads is
 * kept in the user store, so milestones count across runs.
 */
#include "services/attribution_mgr.h"

#include <limits>

#include "core/user_default.h"
#include "engine/platform/log.h"
#include "engine/platform/settings.h"
#include "sdk/attribution.h"
#include "sdk/sdk.h"
#include "services/tavo_ad_manager.h"
#include "services/track_manager.h"

namespace lw {
namespace {

constexpr char kWatchedAdsKey[] = "WatchAD_Count";
constexpr std::pair<int, std::string_view> watchAdsEvents[] = {
    {5, "video5"}, {10, "video10"}, {15, "video15"}, {20, "video20"}, {25, "video25"}, {30, "video30"}};

}  // namespace

void AttributionMgr::Initialize() {
  // The key is read through the ad manager's instance, which must be set by now.
  const std::string& key = TavoAdManager::instance()->Attribution_key;
  sdk::EventTracking().SetDeveloperKey(key);
  sdk::EventTracking().SetAppId(AppSettings().GetString("app_identifier"));
  sdk::EventTracking().Start(key);
}

void AttributionMgr::TrackEvent(std::string_view eventName, std::string_view eventValues) {
  // The event's name is also the key of its single value: "video5" with "1" sends {"video5": "1"}.
  sdk::EventTracking().SendRichEvent(eventName, {{std::string(eventName), std::string(eventValues)}});
}

// The currency sent is fixed, so `value` has to be an amount in US dollars.
void AttributionMgr::Purchase(std::string_view productId, std::string_view value) {
  LogError("充值回调:{}:{}", productId, value);
  sdk::EventTracking().SendRichEvent("af_purchase", {{"af_revenue", std::string(value)},
                                                     {"af_content_type", "category_a"},
                                                     {"af_content_id", std::string(productId)},
                                                     {"af_currency", "USD"}});
}

void AttributionMgr::TrackUnlock(MineType mineType, int floor) {
  TrackEvent(UnlockEventName(mineType, floor), "1");
  if (const Handle<TrackManager> tracker = TrackManager::instance()) tracker->TrackCheat(mineType, floor);
}

void AttributionMgr::TrackWatchAd() {
  TrackEvent("RewardedAdCompleted", "1");
  UserDefault& store = UserDefault::getInstance();
  // Capped before the addition, so a count at the largest int stays there instead of overflowing.
  const int count = std::min(store.getIntegerForKey(kWatchedAdsKey), std::numeric_limits<int>::max() - 1) + 1;
  store.setIntegerForKey(kWatchedAdsKey, count);
  for (const auto& [milestone, name] : watchAdsEvents) {
    // Equality sends a milestone only on the ad that reaches it: the fifth sends "video5", the
    // sixth nothing.
    if (count == milestone) TrackEvent(name, "1");
  }
}

}  // namespace lw
