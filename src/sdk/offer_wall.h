// The service on which the player earns currency by completing offers. It keeps the balance until the game
// spends it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace lw::sdk {

struct Placement {
  std::string name;
};

class OfferWall {
 public:
  using CurrencyEvent = Event<const std::string& /*currency*/, int /*amount*/>;
  using FailureEvent = Event<const std::string& /*error*/>;

  virtual ~OfferWall() = default;

  virtual void Connect() = 0;
  [[nodiscard]] virtual bool IsConnected() const = 0;

  [[nodiscard]] virtual std::optional<Placement> CreatePlacement(std::string_view name) = 0;
  virtual void RequestContent(const Placement& placement) = 0;
  [[nodiscard]] virtual bool IsContentReady(const Placement& placement) const = 0;
  virtual void ShowContent(const Placement& placement) = 0;

  virtual void GetCurrencyBalance() = 0;
  virtual void SpendCurrency(int amount) = 0;
  virtual void ShowDefaultEarnedCurrencyAlert() = 0;

  Event<> connectSucceeded;
  Event<const Placement&> contentDismissed;
  CurrencyEvent awardResponse;
  CurrencyEvent spendResponse;
  CurrencyEvent balanceResponse;
  CurrencyEvent earnedCurrency;
  FailureEvent awardFailed;
  FailureEvent spendFailed;
  FailureEvent balanceFailed;
};

}  // namespace lw::sdk
