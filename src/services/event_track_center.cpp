/*
 * Reports plain events to the channel attribution service and finds out which channel the install
 * came from. On creation it connects, asks for the deferred deep link and repeats the question on
 * a timer until the callback marks it answered. The channel is kept twice, in the preferences for
 * later runs and in the run's state for this one, and the organic check picks between them.
 */
#include "services/event_track_center.h"

#include "data/z_game_data_mgr.h"
#include "engine/platform/log.h"
#include "engine/platform/preferences.h"
#include "engine/platform/settings.h"
#include "engine/run_state.h"
#include "sdk/sdk.h"
#include "services/track_manager.h"

namespace lw {
namespace {

// The name of the channel both in the deep link and in the store.
constexpr char kChannelKey[] = "ad_network";
constexpr char kOrganic[] = "organic";
constexpr float kDeepLinkInterval = 10;
constexpr int kFirstTrackedLevel = 200;
constexpr int kTrackedLevelStep = 50;

// What this run has learned. `deeplinkCallBack` records that an answer came, even one that names
// no channel.
struct Channel {
  std::string ad_network = kOrganic;
  bool deeplinkCallBack = false;
};

void Connect() { sdk::ChannelTracking().Connect(AppSettings().GetString("channel_api_key")); }

}  // namespace

void EventTrackCenter::OnCreate() {
  object().KeepAcrossScenes();
  Connect();
  AskDeepLinkUntilAnswered();
}

// Asks just once here; going through the repeating version would start a second chain of timers.
void EventTrackCenter::OnResume() {
  Connect();
  AskDeepLink();
}

void EventTrackCenter::AskDeepLink() {
  sdk::ChannelTracking().GetDeferredDeepLink({*this, &EventTrackCenter::DeferredDeeplinkCallback});
}

// Forms a loop with `GetDeepLinkAgain`: each timer that finds no answer comes back here to ask and
// set the next.
void EventTrackCenter::AskDeepLinkUntilAnswered() {
  AskDeepLink();
  After(kDeepLinkInterval, [this] { GetDeepLinkAgain(); });
}

void EventTrackCenter::GetDeepLinkAgain() {
  if (RunState<Channel>().deeplinkCallBack) {
    CancelTimers();
  } else {
    AskDeepLinkUntilAnswered();
  }
}

void EventTrackCenter::DeferredDeeplinkCallback(const sdk::ChannelAttribution::DeepLink& data) {
  if (const auto channel = data.find(kChannelKey); channel != data.end()) {
    // Set before the save and the flush below, so that the flush includes the new channel.
    ResetChannelData(channel->second);
    // In mid-play the store alone holds half a state: a claim, say, but not yet its reward.
    const FlushHold together;
    ZGameDataMgr::SaveData();
    Prefs().Flush();
  }
  RunState<Channel>().deeplinkCallBack = true;
}

void EventTrackCenter::TrackEvent(std::string_view name) { sdk::ChannelTracking().SendEvent(name); }

void EventTrackCenter::TrackUnlock(MineType mineType, int floor) {
  if (const Handle<TrackManager> tracker = TrackManager::instance())
    tracker->TrackCheatSecond(mineType, floor);
}

void EventTrackCenter::TrackStageLevelPassed(int level) {
  LogError("TrackStageLevelPassed {}", level);
  // Levels 200, 250 and 300 send "LEVEL200" and so on; 150 and 225 send nothing.
  if (level >= kFirstTrackedLevel && level % kTrackedLevelStep == 0)
    TrackEvent(fmt::format("LEVEL{}", level));
}

void EventTrackCenter::CompletedPurchase(std::string_view productId, std::string_view currencyCode,
                                         double unitPrice) {
  // The quantity is fixed at 1, so the unit price is the whole price.
  sdk::ChannelTracking().RecordTransaction(productId, currencyCode, 1, unitPrice);
}

bool EventTrackCenter::IsOrganic() {
  const Channel& channel = RunState<Channel>();
  // Until this run has its answer, the channel stored earlier decides.
  return (channel.deeplinkCallBack ? channel.ad_network : GetAdNetWork()) == kOrganic;
}

bool EventTrackCenter::HasAd_networkData() { return Prefs().Has(kChannelKey); }

std::string EventTrackCenter::GetAdNetWork() { return Prefs().GetString(kChannelKey, kOrganic); }

void EventTrackCenter::ResetChannelData(std::string_view channel) {
  Prefs().SetString(kChannelKey, channel);
  RunState<Channel>().ad_network = channel;
}

}  // namespace lw
