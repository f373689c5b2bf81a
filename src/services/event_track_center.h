// Reports to the attribution service that takes plain events, and learns from it through which channel the
// game was installed.
#pragma once

#include <string>
#include <string_view>

#include "data/mine_type.h"
#include "engine/scene/component.h"
#include "sdk/attribution.h"

namespace lw {

class EventTrackCenter : public Component {
 public:
  static void TrackEvent(std::string_view name);
  static void SendEncryptionEvent(std::string_view name) { TrackEvent(name); }
  // `floor` is the number of the mine's shafts after the unlock.
  static void TrackUnlock(MineType mineType, int floor);
  static void TrackStageLevelPassed(int level);
  static void CompletedPurchase(std::string_view productId, std::string_view currencyCode, double unitPrice);
  // Events with values are `AttributionMgr`'s: this sends nothing.
  static void TrackAFEvent(std::string_view /*eventName*/, std::string_view /*eventValues*/) {}

  [[nodiscard]] static bool IsOrganic();
  [[nodiscard]] static bool HasAd_networkData();
  [[nodiscard]] static std::string GetAdNetWork();
  static void ResetChannelData(std::string_view channel);

  // Asks every ten seconds until an answer has come.
  void GetDeepLinkAgain();
  void DeferredDeeplinkCallback(const sdk::ChannelAttribution::DeepLink& data);

 protected:
  void OnCreate() override;
  void OnResume() override;

 private:
  void AskDeepLink();
  void AskDeepLinkUntilAnswered();
};

}  // namespace lw
