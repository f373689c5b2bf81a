// The store that sells the diamond packs.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/event.h"

namespace lw::sdk {

struct Product {
  std::string name;
  std::string price;  // in US dollars: "1.99"
};

class Store {
 public:
  virtual ~Store() = default;

  [[nodiscard]] virtual bool IsInitialized() const = 0;
  virtual void Purchase(std::string_view productName) = 0;

  // The product is null when the store does not know it. A cancelled purchase is a failed one.
  Event<const Product*> purchaseCompleted;
  Event<const Product*> purchaseFailed;
  Event<> restoreCompleted;
  Event<> restoreFailed;
};

}  // namespace lw::sdk
