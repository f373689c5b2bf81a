// Stand in for the attribution services: events go to the log and nowhere else. Keys are never logged.
#pragma once

#include <optional>

#include "sdk/attribution.h"

namespace lw::sdk {

class LocalEventAttribution final : public EventAttribution {
 public:
  void SetDeveloperKey(std::string_view /*key*/) override {}
  void SetAppId(std::string_view appId) override { appId_ = appId; }
  void Start(std::string_view developerKey) override;
  void SendRichEvent(std::string_view name, const Values& values) override;

 private:
  std::string appId_;
};

class LocalChannelAttribution final : public ChannelAttribution {
 public:
  void Connect(std::string_view apiKey) override;
  void GetDeferredDeepLink(Callback<const DeepLink&> answer) override;
  void SendEvent(std::string_view name) override;
  void RecordTransaction(std::string_view productId, std::string_view currencyCode, int quantity,
                         double unitPrice) override;

  int deepLinkRequests() const { return deepLinkRequests_; }

  // With none, no answer comes.
  std::optional<DeepLink> deepLink = DeepLink{};

 private:
  int deepLinkRequests_ = 0;
};

}  // namespace lw::sdk
