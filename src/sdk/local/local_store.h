// Stands in for the store: a sheet on which a purchase completes or is cancelled, and no money is charged.
#pragma once

#include <functional>
#include <optional>

#include "sdk/local/presenter.h"
#include "sdk/store.h"

namespace lw::sdk {

class LocalStore final : public Store {
 public:
  explicit LocalStore(const Handle<Presenter>& presenter) : presenter_(presenter) {}

  bool IsInitialized() const override { return available; }
  void Purchase(std::string_view productName) override;

  // What the player does. Nothing happens unless a purchase is pending.
  void EndPurchase(bool completed);

  const std::optional<Product>& pending() const { return pending_; }

  // The product of a name, if the store sells it.
  std::function<std::optional<Product>(std::string_view)> catalogue;
  bool available = true;

 private:
  const Handle<Presenter>& presenter_;
  std::optional<Product> pending_;
};

}  // namespace lw::sdk
