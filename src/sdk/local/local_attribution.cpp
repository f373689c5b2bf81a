/*
 * Writes attribution events to the debug log as single lines, and answers the request for a deep
 * link from a field that can be set beforehand.
 */
#include "sdk/local/local_attribution.h"

#include "engine/platform/log.h"
#include "engine/scene/stage.h"

namespace lw::sdk {

void LocalEventAttribution::Start(std::string_view /*developerKey*/) {
  LogDebug("Event attribution started for {}", appId_);
}

void LocalEventAttribution::SendRichEvent(std::string_view name, const Values& values) {
  // The values are appended in their given order: "level" with a pair n, 3 becomes "level n=3".
  std::string line(name);
  for (const auto& [key, value] : values) line += fmt::format(" {}={}", key, value);
  LogDebug("attribution event: {}", line);
}

void LocalChannelAttribution::Connect(std::string_view /*apiKey*/) {
  LogDebug("Channel attribution connected");
}

void LocalChannelAttribution::GetDeferredDeepLink(Callback<const DeepLink&> answer) {
  ++deepLinkRequests_;
  // The request is counted even if no link is set and no answer follows. The link is copied into
  // the task, so changing the field afterwards does not alter an answer already on its way.
  if (deepLink) Stage::Current().Post([answer, link = *deepLink] { answer(link); });
}

void LocalChannelAttribution::SendEvent(std::string_view name) { LogDebug("channel event: {}", name); }

void LocalChannelAttribution::RecordTransaction(std::string_view productId, std::string_view currencyCode,
                                                int quantity, double unitPrice) {
  LogDebug("channel event: transaction {} x {} at {} {}", quantity, productId, unitPrice, currencyCode);
}

}  // namespace lw::sdk
