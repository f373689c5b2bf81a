// Stands in for the offer wall with one sample offer. The balance is kept in the preferences store, so it
// lasts across starts.
#pragma once

#include "sdk/local/presenter.h"
#include "sdk/offer_wall.h"

namespace lw::sdk {

class LocalOfferWall final : public OfferWall {
 public:
  static constexpr int kOfferReward = 25;

  explicit LocalOfferWall(const Handle<Presenter>& presenter) : presenter_(presenter) {}

  void Connect() override;
  bool IsConnected() const override { return connected_; }
  std::optional<Placement> CreatePlacement(std::string_view name) override;
  void RequestContent(const Placement& placement) override;
  bool IsContentReady(const Placement& /*placement*/) const override { return contentReady_; }
  void ShowContent(const Placement& placement) override;
  void GetCurrencyBalance() override;
  void SpendCurrency(int amount) override;
  void ShowDefaultEarnedCurrencyAlert() override;

  // What the player does. Nothing happens unless the wall is showing.
  void CompleteOffer();
  void Dismiss();

  int Balance() const;
  // The offer comes back once its reward has been collected.
  bool HasOffer() const { return Balance() == 0; }
  bool showing() const { return showing_.has_value(); }

  bool reachable = true;

 private:
  const Handle<Presenter>& presenter_;
  std::optional<Placement> showing_;
  bool connected_ = false;
  bool contentReady_ = false;
};

}  // namespace lw::sdk
