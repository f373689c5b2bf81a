// The two services that are told of installs and of what happens in the game.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/callback.h"

namespace lw::sdk {

// Takes events that carry values.
class EventAttribution {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  virtual ~EventAttribution() = default;

  virtual void SetDeveloperKey(std::string_view key) = 0;
  virtual void SetAppId(std::string_view appId) = 0;
  virtual void Start(std::string_view developerKey) = 0;
  virtual void SendRichEvent(std::string_view name, const Values& values) = 0;
};

// Takes plain events, and knows through which channel the game was installed.
class ChannelAttribution {
 public:
  using DeepLink = std::map<std::string, std::string>;

  virtual ~ChannelAttribution() = default;

  virtual void Connect(std::string_view apiKey) = 0;
  // The answer may never come.
  virtual void GetDeferredDeepLink(Callback<const DeepLink&> answer) = 0;
  virtual void SendEvent(std::string_view name) = 0;
  virtual void RecordTransaction(std::string_view productId, std::string_view currencyCode, int quantity,
                                 double unitPrice) = 0;
};

}  // namespace lw::sdk
