#include "sdk/sdk.h"

#include <optional>

#include "engine/platform/settings.h"
#include "engine/run_state.h"
#include "sdk/local/stand_ins.h"

namespace lw::sdk {
namespace {

std::optional<HttpTimeService> HostedService(std::string_view hostSetting) {
  const std::string& host = AppSettings().GetString(hostSetting);
  if (host.empty()) return std::nullopt;
  return HttpTimeService(host, std::chrono::milliseconds(AppSettings().GetInt("time_timeout_ms")));
}

// The settings are read when this is constructed, so a host changed later does not reach an
// existing instance.
struct HostedServices {
  std::optional<HttpTimeService> publicTime = HostedService("public_time_host");
  std::optional<HttpTimeService> serverTime = HostedService("server_time_host");
};

// The result refers into `hosted`, which must therefore outlive its use; a temporary would not do.
TimeService& HostedOr(std::optional<HttpTimeService>& hosted, TimeService& local) {
  return hosted ? *hosted : local;
}

}  // namespace

StandIns& Local() { return RunState<StandIns>(); }

AdMediation& Mediation() { return Local().mediation; }

NativeAdService& NativeAdSource() { return Local().nativeAds; }

Store& Purchasing() { return Local().store; }

OfferWall& Offers() { return Local().offerWall; }

RatingPrompt& Rating() { return Local().rating; }

EventAttribution& EventTracking() { return Local().eventTracking; }

ChannelAttribution& ChannelTracking() { return Local().channelTracking; }

TimeService& PublicTime() { return HostedOr(RunState<HostedServices>().publicTime, Local().publicTime); }

TimeService& ServerTime() { return HostedOr(RunState<HostedServices>().serverTime, Local().serverTime); }

}  // namespace lw::sdk
